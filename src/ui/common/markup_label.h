#pragma once
// A label that renders the game's small text markup: "<shad>", "<b>", "<u>",
// "<BR>", "<IND x=…>", "<IMG src=…>", "<FONT …>" and "<P align=…>". Tag names
// compare without regard to case.

#include <QLabel>
#include <QString>

namespace tornelio::ui {

// The markup turned into Qt rich text, plus whether any part asked for a
// drop shadow. Each line becomes a block; a line with "<IND x=…>" becomes a
// one-row table whose cells start at the given pixel columns. "<IMG src=…>"
// pictures are looked up in `imageDir` (empty: the label's image folder) (with ".png", ".bmp",
// ".gif" or
// ".jpg" when the name has no extension); a missing picture is left out.
struct RenderedMarkup {
  QString html;
  bool shadow = false;
};

RenderedMarkup MarkupToRichText(const QString& markup, const QString& imageDir = QString());

class MarkupLabel : public QLabel {
  Q_OBJECT
 public:
  explicit MarkupLabel(const QString& markup = QString(), QWidget* parent = nullptr);

  void setMarkup(const QString& markup);
  const QString& markup() const { return markup_; }
  bool hasShadow() const { return shadow_; }

  // Where "<IMG src=…>" pictures are looked up; "img" by default.
  static void SetImageDir(const QString& dir);

 private:
  QString markup_;
  bool shadow_ = false;
};

}  // namespace tornelio::ui
