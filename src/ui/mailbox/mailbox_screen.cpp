/*
 * Runs a club's e-mail box as a modal dialog over screens::MailboxModel, which holds the lines,
 * the selection, the body text and whether the fine question applies. Fill rebuilds the table from
 * the model. A row picked in the table is passed to the model first; the table is then refilled,
 * and ShowSelected updates the body and the fine panel. An answer to the fine goes through the
 * model and refreshes only the body and the panel. OpenMailbox blocks until the dialog closes,
 * then reads the unread label from the model.
 */
#include "ui/mailbox/mailbox_screen.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include "ui/common/background.h"
#include "ui/common/named_button.h"
#include "ui/common/qt_colour.h"
#include "ui/common/table_cells.h"
#include "ui/common/utf8_text.h"
#include "ui/history/history_widgets.h"

namespace tornelio::ui {
namespace {

// kMailColumns is the column count given to the table; the order must match the header labels set
// in the constructor.
enum MailColumn { kMailMark, kMailSubject, kMailSender, kMailDate, kMailColumns };

// A small envelope: closed and yellow while unread, open and grey once read.
QIcon EnvelopeIcon(bool read) {
  // 20 by 16 pixels, the same size the table is given with setIconSize, so the icon is not scaled.
  QPixmap pixmap(20, 16);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(90, 90, 90), 1.2));
  p.setBrush(read ? QColor(225, 225, 225) : QColor(250, 215, 70));
  // A read envelope's body starts lower (y 5.5, height 9), leaving room for the open flap drawn up
  // to y 0.8. An unread one fills from y 2.5 with height 11, and its flap is a V that points down
  // to y 9 inside the body.
  const QRectF body(1.5, read ? 5.5 : 2.5, 17, read ? 9 : 11);
  p.drawRect(body);
  if (read)
    p.drawPolyline(QPolygonF({body.topLeft(), QPointF(10, 0.8), body.topRight()}));
  else
    p.drawPolyline(QPolygonF({body.topLeft(), QPointF(10, 9), body.topRight()}));
  return QIcon(pixmap);
}

// Text is forced to black because the background comes from the model's colour and not from the
// palette, so the palette's text colour might not read on it.
QTableWidgetItem* MailCell(const QString& text, bool bold, const QColor& background) {
  QTableWidgetItem* item = TextCell(text, Qt::AlignLeft);
  QFont font = item->font();
  font.setBold(bold);
  item->setFont(font);
  item->setBackground(background);
  item->setForeground(Qt::black);
  return item;
}

}  // namespace

MailboxScreen::MailboxScreen(const World& w, int club, screens::CommandRunner run, QWidget* parent)
    : QDialog(parent),
      model_(w, club, std::move(run)),
      table_(new QTableWidget(0, kMailColumns, this)),
      body_(new QTextEdit(this)) {
  const QString title = FromUtf8(screens::MailboxModel::kTitle);
  setWindowTitle(title);
  setModal(true);
  ApplyBackground(this);

  table_->setAccessibleName(title);
  table_->setHorizontalHeaderLabels(
      {QString(), QStringLiteral("Assunto"), QStringLiteral("Remetente"), QStringLiteral("Data")});
  table_->verticalHeader()->hide();
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setTabKeyNavigation(false);
  table_->setIconSize(QSize(20, 16));
  QHeaderView* h = table_->horizontalHeader();
  h->setSectionResizeMode(QHeaderView::ResizeToContents);
  h->setSectionResizeMode(kMailSubject, QHeaderView::Stretch);
  connect(table_, &QTableWidget::itemSelectionChanged, this, [this] {
    // Skips when the table's row already matches the model's selection, so selecting the current
    // row again does not refill the table.
    if (table_->currentRow() == model_.Selected()) return;
    model_.Select(table_->currentRow());
    // Fill comes before ShowSelected, so the rows reflect whatever the selection changed in the
    // model before the body is shown.
    Fill();
    ShowSelected();
  });

  body_->setReadOnly(true);
  body_->setAccessibleName(QStringLiteral("Mensagem"));
  // Tab moves focus out of the body instead of staying inside the text field.
  body_->setTabChangesFocus(true);

  QPushButton* close = MakeCloseButton(this);

  auto* heading = new QLabel(QStringLiteral("<b>%1</b>").arg(title), this);
  QFont big = heading->font();
  big.setPointSize(big.pointSize() + 4);
  heading->setFont(big);
  auto* top = new QHBoxLayout;
  top->addWidget(heading, 1);
  top->addWidget(close);
  // finePanel_ stays null until this point. ShowSelected uses it, so it must be built before the
  // first ShowSelected at the end of the constructor.
  finePanel_ = BuildFinePanel();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(table_, 3);
  layout->addWidget(body_, 2);
  layout->addWidget(finePanel_);
  resize(720, 520);
  Fill();
  ShowSelected();
}

QFrame* MailboxScreen::BuildFinePanel() {
  auto* panel = new QFrame(this);
  panel->setFrameStyle(QFrame::StyledPanel);
  panel->setAutoFillBackground(true);
  const QString question = FromUtf8(screens::MailboxModel::kFineQuestion);
  panel->setAccessibleName(question);
  fineYes_ = NamedButton(QStringLiteral("Sim"), panel);
  fineNo_ = NamedButton(QStringLiteral("Não"), panel);
  for (QPushButton* answer : {fineYes_, fineNo_})
    connect(answer, &QPushButton::clicked, this, &MailboxScreen::AnswerFine);
  auto* layout = new QHBoxLayout(panel);
  layout->addWidget(new QLabel(question, panel), 1);
  layout->addWidget(fineYes_);
  layout->addWidget(fineNo_);
  return panel;
}

void MailboxScreen::Fill() {
  // Blocks itemSelectionChanged while rows are rebuilt and selectRow runs. Without it, Fill would
  // re-enter the selection handler, which itself calls Fill.
  const QSignalBlocker block(table_);
  const auto& lines = model_.Lines();
  table_->setRowCount(static_cast<int>(lines.size()));
  for (int r = 0; r < static_cast<int>(lines.size()); ++r) {
    const screens::MailboxLine& line = lines[r];
    const QColor background = ToQColor(line.background);
    QTableWidgetItem* mark = MailCell(QString(), false, background);
    mark->setIcon(EnvelopeIcon(line.read));
    mark->setData(Qt::AccessibleTextRole,
                  line.read ? QStringLiteral("Lido") : QStringLiteral("Não lido"));
    table_->setItem(r, kMailMark, mark);
    table_->setItem(r, kMailSubject, MailCell(FromUtf8(line.subject), !line.read, background));
    table_->setItem(r, kMailSender, MailCell(FromUtf8(line.sender), !line.read, background));
    table_->setItem(r, kMailDate, MailCell(FromUtf8(line.date), !line.read, background));
  }
  // A negative selection leaves no row selected.
  if (model_.Selected() >= 0) table_->selectRow(model_.Selected());
}

void MailboxScreen::ShowSelected() {
  body_->setPlainText(FromUtf8(model_.Body()));
  finePanel_->setVisible(model_.FineQuestionShown());
}

void MailboxScreen::AnswerFine() {
  model_.AnswerFine();
  ShowSelected();
  // Puts focus back on the table, because the button just pressed may have been hidden with the
  // panel.
  table_->setFocus();
}

QString OpenMailbox(const World& w, int club, screens::CommandRunner run, QWidget* parent) {
  // The dialog lives on the stack, and exec blocks until it is closed. The model can still be read
  // afterwards, until the function returns.
  MailboxScreen box(w, club, std::move(run), parent);
  box.exec();
  return FromUtf8(box.model().UnreadLabel());
}

}  // namespace tornelio::ui
