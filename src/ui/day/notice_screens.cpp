/*
 * Builds the day flow's notice dialogs on one private Notice class. Each Make function creates a
 * Notice with its title as the window title and heading, adds its content, then calls finish,
 * which puts the button last and sets the size. The Make functions return the dialog unshown under
 * the given parent. RunNotice runs one modally and sets it to delete itself on close, so the
 * pointer is not used after RunNotice returns.
 */
#include "ui/day/notice_screens.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>

#include "screens/notices/notice_texts.h"
#include "ui/common/background.h"
#include "ui/common/images.h"
#include "ui/common/markup_label.h"
#include "ui/common/utf8_text.h"

namespace tornelio::ui {
namespace {

// A notice window: its title as a heading, its content, and one button.
class Notice : public QDialog {
 public:
  // The heading goes into the layout at once. The button is created here but added only in finish,
  // so all content lands between the two.
  Notice(const QString& title, const QString& button, QWidget* parent) : QDialog(parent) {
    setWindowTitle(title);
    ApplyBackground(this);
    layout_ = new QVBoxLayout(this);
    layout_->addWidget(
        new MarkupLabel("<shad><FONT size=\"16\"><b>" + title + "</b></FONT></shad>", this));
    close_ = new QPushButton(button, this);
    close_->setDefault(true);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
  }

  // A stretch above 0 lets that widget take the spare height, such as the tables and texts that
  // fill a notice.
  void add(QWidget* widget, int stretch = 0) { layout_->addWidget(widget, stretch); }
  void addText(const QString& text) {
    auto* label = new QLabel(text, this);
    // Word wrap keeps long messages within the notice's fixed width.
    label->setWordWrap(true);
    add(label);
  }
  // Puts the button last; the notice is then complete.
  QDialog* finish(int width, int height) {
    // finish must come after all content: anything added later would sit below the button.
    layout_->addWidget(close_, 0, Qt::AlignRight);
    resize(width, height);
    return this;
  }

 private:
  QVBoxLayout* layout_;
  QPushButton* close_;
};

const QString kContinue = QStringLiteral("Continuar >>");

}  // namespace

QDialog* MakeStateChampions(const World& w,
                            const std::vector<competitions::StateChampionLine>& lines,
                            QWidget* parent) {
  // The Notice is created with new. It belongs to parent when one is given, and otherwise to
  // whoever receives the returned pointer.
  auto& notice = *new Notice(FromUtf8(competitions::StateChampionsTitle(w.gs)), kContinue, parent);
  QString text;
  for (const competitions::StateChampionLine& line : lines) {
    const std::vector<std::string> texts = screens::StateChampionTexts(line);
    // The first text of each line is the bold heading and the rest are indented by two spaces. All
    // texts are HTML-escaped because the label renders rich text, so a name containing "<" or "&"
    // shows literally.
    text += "<b>" + FromUtf8(texts.front()).toHtmlEscaped() + "</b><br>";
    for (std::size_t i = 1; i < texts.size(); ++i)
      text += "&nbsp;&nbsp;" + FromUtf8(texts[i]).toHtmlEscaped() + "<br>";
  }
  // The label has no parent yet; adding it to the notice's layout makes it a child of the notice.
  auto* label = new QLabel(text);
  label->setTextFormat(Qt::RichText);
  label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  notice.add(label, 1);
  return notice.finish(520, 600);
}

QDialog* MakeSacked(const World& w, const SackedScreen& sacked,
                    const std::filesystem::path& dataDir, QWidget* parent) {
  auto& notice = *new Notice(FromUtf8(kSackedTitle), kContinue, parent);
  auto* crest = new QLabel;
  // Shows the crest of sacked.club at its own size, centred above the messages.
  crest->setPixmap(CrestPixmap(w, sacked.club, dataDir));
  crest->setAlignment(Qt::AlignCenter);
  notice.add(crest);
  notice.addText(FromUtf8(sacked.message));
  notice.addText(FromUtf8(sacked.replacement));
  notice.addText(FromUtf8(kSackedWait));
  return notice.finish(480, 360);
}

QDialog* MakeRoundSackings(const World& w, const std::vector<RoundSacking>& sackings,
                           const std::filesystem::path& dataDir, QWidget* parent) {
  auto& notice = *new Notice(FromUtf8(kRoundSackingsTitle), kContinue, parent);
  auto* table = new QTableWidget;
  table->setColumnCount(static_cast<int>(kRoundSackingsColumns.size()));
  QStringList headings;
  for (std::string_view column : kRoundSackingsColumns)
    headings << FromUtf8(column);
  table->setHorizontalHeaderLabels(headings);
  table->verticalHeader()->hide();
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setTabKeyNavigation(false);
  table->setAccessibleName(FromUtf8(kRoundSackingsTitle));
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // The rows come from SackingRows. The cells fill columns 0 to 3 in a fixed order: club with its
  // mini crest as icon, sacked, hired and reason.
  const std::vector<screens::SackingRow> rows = screens::SackingRows(w, sackings);
  table->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const screens::SackingRow& row = rows[r];
    auto* club =
        new QTableWidgetItem(QIcon(MiniCrestPixmap(w, row.club, dataDir)), FromUtf8(row.clubName));
    table->setItem(r, 0, club);
    table->setItem(r, 1, new QTableWidgetItem(FromUtf8(row.sacked)));
    table->setItem(r, 2, new QTableWidgetItem(FromUtf8(row.hired)));
    table->setItem(r, 3, new QTableWidgetItem(FromUtf8(row.reason)));
  }
  notice.add(table, 1);
  return notice.finish(720, 360);
}

QDialog* MakePlayerDeath(const World& w, int player, QWidget* parent) {
  const screens::DeathNotice death = screens::DeathNoticeOf(w, player);
  // Unlike the other notices, this one closes with "Fechar" instead of kContinue.
  auto& notice = *new Notice(FromUtf8(death.title), QStringLiteral("Fechar"), parent);
  auto* name = new MarkupLabel("<shad><b>" + FromUtf8(death.playerName) + "</b></shad>");
  notice.add(name);
  notice.addText(FromUtf8(death.text));
  notice.addText(FromUtf8(death.penalty));
  return notice.finish(460, 300);
}

void RunNotice(QDialog* notice) {
  // With WA_DeleteOnClose, the dialog deletes itself once the button accepts it or the window is
  // closed.
  notice->setAttribute(Qt::WA_DeleteOnClose);
  notice->exec();
}

}  // namespace tornelio::ui
