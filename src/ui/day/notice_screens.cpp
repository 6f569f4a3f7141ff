#include "ui/day/notice_screens.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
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

  void add(QWidget* widget, int stretch = 0) { layout_->addWidget(widget, stretch); }
  void addText(const QString& text) {
    auto* label = new QLabel(text, this);
    label->setWordWrap(true);
    add(label);
  }
  void run() {
    layout_->addWidget(close_, 0, Qt::AlignRight);
    exec();
  }

 private:
  QVBoxLayout* layout_;
  QPushButton* close_;
};

const QString kContinue = QStringLiteral("Continuar >>");

}  // namespace

void ShowStateChampions(const World& w, const std::vector<competitions::StateChampionLine>& lines,
                        QWidget* parent) {
  Notice notice(FromUtf8(competitions::StateChampionsTitle(w.gs)), kContinue, parent);
  QString text;
  for (const competitions::StateChampionLine& line : lines) {
    const std::vector<std::string> texts = screens::StateChampionTexts(line);
    text += "<b>" + FromUtf8(texts.front()).toHtmlEscaped() + "</b><br>";
    for (std::size_t i = 1; i < texts.size(); ++i)
      text += "&nbsp;&nbsp;" + FromUtf8(texts[i]).toHtmlEscaped() + "<br>";
  }
  auto* label = new QLabel(text);
  label->setTextFormat(Qt::RichText);
  label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  notice.add(label, 1);
  notice.resize(520, 600);
  notice.run();
}

void ShowSacked(const World& w, const SackedScreen& sacked, QWidget* parent) {
  Notice notice(FromUtf8(kSackedTitle), kContinue, parent);
  auto* crest = new QLabel;
  crest->setPixmap(CrestPixmap(w, sacked.club, "."));
  crest->setAlignment(Qt::AlignCenter);
  notice.add(crest);
  notice.addText(FromUtf8(sacked.message));
  notice.addText(FromUtf8(sacked.replacement));
  notice.addText(FromUtf8(kSackedWait));
  notice.resize(480, 360);
  notice.run();
}

void ShowRoundSackings(const World& w, const std::vector<RoundSacking>& sackings, QWidget* parent) {
  Notice notice(FromUtf8(kRoundSackingsTitle), kContinue, parent);
  notice.addText(FromUtf8(screens::SackingsCaption()));
  auto* table = new QTableWidget;
  table->setColumnCount(4);
  table->horizontalHeader()->hide();
  table->verticalHeader()->hide();
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setAccessibleName(FromUtf8(kRoundSackingsTitle));
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  const std::vector<screens::SackingRow> rows = screens::SackingRows(w, sackings);
  table->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const screens::SackingRow& row = rows[r];
    auto* club =
        new QTableWidgetItem(QIcon(MiniCrestPixmap(w, row.club, ".")), FromUtf8(row.clubName));
    table->setItem(r, 0, club);
    table->setItem(r, 1, new QTableWidgetItem(FromUtf8(row.sacked)));
    table->setItem(r, 2, new QTableWidgetItem(FromUtf8(row.hired)));
    table->setItem(r, 3, new QTableWidgetItem(FromUtf8(row.reason)));
  }
  notice.add(table, 1);
  notice.resize(720, 360);
  notice.run();
}

void ShowPlayerDeath(const World& w, int player, QWidget* parent) {
  const screens::DeathNotice death = screens::DeathNoticeOf(w, player);
  Notice notice(FromUtf8(death.title), QStringLiteral("Fechar"), parent);
  auto* name = new MarkupLabel("<shad><b>" + FromUtf8(death.playerName) + "</b></shad>");
  notice.add(name);
  notice.addText(FromUtf8(death.text));
  notice.addText(FromUtf8(death.penalty));
  notice.resize(460, 300);
  notice.run();
}

}  // namespace tornelio::ui
