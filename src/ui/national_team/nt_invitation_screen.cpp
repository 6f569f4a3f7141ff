/*
 * Shows a modal list of candidate national teams and returns the model's chosen team when the
 * dialog ends. Each row has a flag icon and the candidate's name and level, both taken from
 * NtInvitationModel. The list's current row is passed to the model through Select, so Chosen gives
 * the row that was current when OK or a double click accepted the dialog.
 */
#include "ui/national_team/nt_invitation_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/common/background.h"
#include "ui/common/images.h"
#include "ui/common/named_button.h"
#include "ui/common/utf8_text.h"

namespace tornelio::ui {

NtInvitationScreen::NtInvitationScreen(const World& w, const std::vector<int>& candidates,
                                       const std::filesystem::path& dataDir, QWidget* parent)
    : QDialog(parent),
      model_(w, candidates),
      list_(new QListWidget(this)),
      ok_(NamedButton(QStringLiteral("OK"), this)) {
  const QString title = FromUtf8(model_.Title());
  setWindowTitle(title);
  setModal(true);
  ApplyBackground(this);
  auto* heading = new QLabel(QStringLiteral("<b>%1</b>").arg(title.toHtmlEscaped()), this);

  list_->setAccessibleName(title);
  list_->setIconSize(QSize(32, 22));
  for (const screens::NtCandidate& c : model_.Candidates()) {
    auto* item = new QListWidgetItem(QIcon(FlagPixmap(c.country, dataDir)),
                                     FromUtf8(c.name + " - " + c.level), list_);
    item->setSizeHint(QSize(0, 28));
  }
  // Row 0 is made current before the row-change handler is connected, so this first selection
  // never reaches model_.Select; until the user moves, the model's own starting choice stands.
  list_->setCurrentRow(0);
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    // currentRowChanged reports -1 when the list has no current item; that value is skipped so the
    // model only ever receives a real row index.
    if (row >= 0) model_.Select(row);
  });
  connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  ok_->setDefault(true);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addWidget(list_, 1);
  layout->addLayout(buttons);
  resize(460, 380);
}

// exec blocks until accept. reject is overridden to do nothing, so Escape cannot end the dialog,
// and the value returned always follows an accepted choice.
int NtInvitationScreen::Choose() {
  exec();
  return model_.Chosen();
}

}  // namespace tornelio::ui
