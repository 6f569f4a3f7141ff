/*
 * Turns the game's markup into Qt rich text and shows it in a label. Converter walks the markup
 * once, putting text between tags into the current cell of the current line. Each tag opens or
 * closes an inline element, starts a cell or line, adds a picture or sets the shadow flag.
 * Elements still open are closed at each cell or line end and opened again after it, so each
 * cell's HTML stays balanced. Render then writes each finished line as a div or a one-row table,
 * and MarkupLabel adds a drop shadow when one is asked for.
 */
#include "ui/common/markup_label.h"

#include <QDir>
#include <QFileInfo>
#include <QGraphicsDropShadowEffect>
#include <QRegularExpression>
#include <vector>

#include "files/settings_colours.h"

namespace tornelio::ui {
namespace {

// This folder is shared by every conversion that has no folder of its own. SetImageDir changes it
// only for later conversions.
QString& ImageDir() {
  static QString dir = QStringLiteral("img");
  return dir;
}

using Attributes = QHash<QString, QString>;

// Reads name=value pairs whose value is double-quoted, single-quoted or bare. Names are lowercased
// so lookups ignore case, and a later duplicate name replaces an earlier one. For size=12
// face='Arial' the result is {size: 12, face: Arial}.
Attributes ParseAttributes(const QString& text) {
  static const QRegularExpression attribute(
      QStringLiteral(R"re((\w+)\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'>]+)))re"));
  Attributes result;
  for (auto it = attribute.globalMatch(text); it.hasNext();) {
    const auto m = it.next();
    QString value = m.captured(2);
    if (value.isEmpty()) value = m.captured(3);
    if (value.isEmpty()) value = m.captured(4);
    result.insert(m.captured(1).toLower(), value);
  }
  return result;
}

// "#RRGGBB" and CSS names pass through; "clRed" style names and "$00BBGGRR"
// are the settings file's colour texts.
QString CssColour(const QString& text) {
  if (text.startsWith('#')) return text;
  if (const auto colour = ParseColourText(text.toStdString())) {
    const int bgr = *colour;
    // The settings value keeps red in its low byte and blue in its third, so 0x0000FF becomes
    // "#ff0000".
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF).name();
  }
  // Anything else, such as a CSS colour name, is passed on as written.
  return text;
}

// Builds an inline CSS style from the FONT attributes; for color=#ff0000 size=12 it gives
// "color:#ff0000;font-size:12pt". An attribute that is left out adds nothing.
QString FontSpanStyle(const Attributes& attrs) {
  QStringList style;
  if (attrs.contains("color")) style << "color:" + CssColour(attrs.value("color"));
  if (attrs.contains("bgcolor")) style << "background-color:" + CssColour(attrs.value("bgcolor"));
  if (attrs.contains("size")) style << "font-size:" + attrs.value("size") + "pt";
  if (attrs.contains("face")) style << "font-family:'" + attrs.value("face") + "'";
  return style.join(';');
}

// Returns the path of the first existing file among the name itself and, only when the name has no
// extension, the name with .png, .bmp, .gif and .jpg in that order. It returns an empty string
// when none exists, which makes AddImage drop the picture.
QString FindImage(const QString& imageDir, const QString& name) {
  const QDir dir(imageDir);
  QStringList candidates{name};
  if (QFileInfo(name).suffix().isEmpty()) {
    for (const char* ext : {".png", ".bmp", ".gif", ".jpg"})
      candidates << name + ext;
  }
  for (const QString& candidate : candidates) {
    const QString path = dir.filePath(candidate);
    if (QFileInfo(path).isFile()) return path;
  }
  return {};
}

// An inline element that stays open across cells and lines: it is closed at
// the end of a cell and opened again in the next one.
struct OpenElement {
  // This is the name a closing tag is matched against; open and close are the HTML written to
  // start and to end the element.
  QString tag;
  QString open;
  QString close;
};

struct Cell {
  // The pixel column where the cell starts: 0 for a line's first cell, and the x attribute for
  // each IND cell.
  int x = 0;
  QString html;
  bool hasContent = false;  // text or a picture, not only opened elements
};

struct Line {
  QString align;
  // Every line starts with one cell, which takes the text until an IND tag adds another.
  std::vector<Cell> cells{Cell{}};

  // True only when the single cell holds nothing but opened elements; Run uses this to skip a
  // trailing empty line.
  bool empty() const { return cells.size() == 1 && !cells.front().hasContent; }
};

class Converter {
 public:
  explicit Converter(const QString& imageDir) : imageDir_(imageDir) {}

  RenderedMarkup Run(const QString& markup) {
    // Matches only tags whose name is letters, and captures the slash of a closing tag, the name
    // and the raw attribute text.
    static const QRegularExpression tag(QStringLiteral(R"(<(/?)([A-Za-z]+)([^>]*)>)"));
    qsizetype pos = 0;
    for (auto it = tag.globalMatch(markup); it.hasNext();) {
      const auto m = it.next();
      // The text before the tag is added as it stands.
      AddContent(markup.mid(pos, m.capturedStart() - pos));
      HandleTag(m.captured(2).toLower(), !m.captured(1).isEmpty(), m.captured(3));
      pos = m.capturedEnd();
    }
    AddContent(markup.mid(pos));
    // A line ended by the last BR is already in lines_, so an empty remainder adds no blank line.
    if (!line_.empty()) FinishLine();
    return {Render(), shadow_};
  }

 private:
  void AddText(const QString& html) { line_.cells.back().html += html; }
  // Only non-empty text counts as content, so Line::empty still holds for a line that got only
  // tags.
  void AddContent(const QString& html) {
    if (html.isEmpty()) return;
    AddText(html);
    line_.cells.back().hasContent = true;
  }

  void HandleTag(const QString& name, bool closing, const QString& attrText) {
    if (name == "shad") {
      // The shadow applies to the whole label, whether the tag opens or closes.
      shadow_ = true;
    } else if (name == "br") {
      // BR always ends the line, even an empty one, so two BRs in a row leave a blank line.
      FinishLine();
    } else if (name == "p") {
      // A P tag starts a fresh line unless the current one is still empty. Its alignment then
      // holds for this line and every later one until a closing P clears it.
      if (!line_.empty()) FinishLine();
      align_ = closing ? QString() : ParseAttributes(attrText).value("align").toLower();
      line_.align = align_;
    } else if (name == "ind" && !closing) {
      // Open elements are closed in the old cell and reopened in the new one, so each table cell
      // holds balanced HTML.
      CloseAll();
      line_.cells.push_back(Cell{ParseAttributes(attrText).value("x").toInt(), {}});
      OpenAll();
    } else if (name == "img" && !closing) {
      AddImage(ParseAttributes(attrText));
    } else if (closing) {
      Close(name);
    } else if (name == "font") {
      Open({name, "<span style=\"" + FontSpanStyle(ParseAttributes(attrText)) + "\">", "</span>"});
    } else if (name == "b" || name == "u" || name == "i" || name == "s") {
      Open({name, "<" + name + ">", "</" + name + ">"});
    }
  }

  void AddImage(const Attributes& attrs) {
    const QString file = FindImage(imageDir_, attrs.value("src"));
    if (file.isEmpty()) return;
    AddContent("<img src=\"" + file.toHtmlEscaped() + "\" style=\"vertical-align:middle\">");
  }

  void Open(OpenElement element) {
    AddText(element.open);
    open_.push_back(std::move(element));
  }

  // Closes the innermost element named `tag`, keeping the ones inside it.
  void Close(const QString& tag) {
    // Walks from the innermost element outward. With b and then i open, closing b writes
    // "</i></b><i>" and leaves only i open.
    for (auto i = open_.size(); i-- > 0;) {
      if (open_[i].tag != tag) continue;
      for (auto j = open_.size(); j-- > i;)
        AddText(open_[j].close);
      open_.erase(open_.begin() + static_cast<std::ptrdiff_t>(i));
      for (auto j = i; j < open_.size(); ++j)
        AddText(open_[j].open);
      return;
    }
  }

  void CloseAll() {
    for (auto j = open_.size(); j-- > 0;)
      AddText(open_[j].close);
  }
  void OpenAll() {
    for (const OpenElement& element : open_)
      AddText(element.open);
  }

  // Closes the open elements so the finished line is balanced, then starts the next line with the
  // current alignment and reopens the elements there. Reopening goes through AddText, so the new
  // line still counts as empty.
  void FinishLine() {
    CloseAll();
    lines_.push_back(std::move(line_));
    line_ = Line{align_};
    OpenAll();
  }

  QString Render() const {
    QString html;
    for (const Line& line : lines_)
      html += RenderLine(line);
    return html;
  }

  static QString RenderLine(const Line& line) {
    // A line without IND cells becomes a div.
    const QString align = line.align.isEmpty() ? QString() : " align=\"" + line.align + "\"";
    if (line.cells.size() == 1) {
      const Cell& cell = line.cells.front();
      // An empty line keeps the height of a line of text.
      return "<div" + align + ">" + cell.html + (cell.hasContent ? "" : "&nbsp;") + "</div>";
    }
    QString row;
    for (std::size_t i = 0; i < line.cells.size(); ++i) {
      QString width;
      // Each cell but the last is as wide as the gap to the next cell's column. For columns 0, 40
      // and 120 the widths are 40 and 80, and the last cell takes what is left. A gap of zero or
      // less sets no width.
      if (i + 1 < line.cells.size()) {
        const int w = line.cells[i + 1].x - line.cells[i].x;
        if (w > 0) width = QString(" width=\"%1\"").arg(w);
      }
      // white-space:pre keeps runs of spaces and stops wrapping inside a cell.
      row += "<td" + width + " style=\"white-space:pre\">" + line.cells[i].html + "</td>";
    }
    return "<table cellspacing=\"0\" cellpadding=\"0\"" + align + "><tr>" + row + "</tr></table>";
  }

  QString imageDir_;
  std::vector<Line> lines_;
  Line line_;
  // The alignment FinishLine gives each new line; P tags set it.
  QString align_;
  // The elements open at this point, outermost first.
  std::vector<OpenElement> open_;
  bool shadow_ = false;
};

}  // namespace

RenderedMarkup MarkupToRichText(const QString& markup, const QString& imageDir) {
  // An empty imageDir falls back to the shared folder.
  return Converter(imageDir.isEmpty() ? ImageDir() : imageDir).Run(markup);
}

MarkupLabel::MarkupLabel(const QString& markup, QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::RichText);
  setMarkup(markup);
}

void MarkupLabel::setMarkup(const QString& markup) {
  markup_ = markup;
  const RenderedMarkup rendered = MarkupToRichText(markup);
  shadow_ = rendered.shadow;
  setText(rendered.html);
  if (!shadow_) {
    // Qt deletes the effect it replaces, so a label that loses its shadow holds no effect.
    setGraphicsEffect(nullptr);
    return;
  }
  // An effect already set is kept, so setting the markup again does not stack shadows.
  if (graphicsEffect()) return;
  auto* shadow = new QGraphicsDropShadowEffect(this);
  shadow->setOffset(1.5, 1.5);
  shadow->setBlurRadius(2.5);
  shadow->setColor(QColor(0, 0, 0, 200));
  setGraphicsEffect(shadow);
}

void MarkupLabel::SetImageDir(const QString& dir) {
  ImageDir() = dir;
}

}  // namespace tornelio::ui
