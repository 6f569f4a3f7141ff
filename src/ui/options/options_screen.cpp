/*
 * Builds the options dialog from the kSettings table. Each setting with items becomes a combo box,
 * and each other labelled setting becomes a check box. Both are tagged with their settings key, so
 * list() and checkBox() can find them later. A change goes through Choose, which runs a
 * cmd::Option through run_ and writes the key to the settings file only when the command reports
 * ok. A second column lists the country leagues with check boxes that run cmd::WatchLeague by row.
 * A palette button opens ColoursScreen, and done() saves a never-saved game before closing when
 * automatic saving is on.
 */
#include "ui/options/options_screen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "files/settings_options.h"
#include "ui/common/background.h"
#include "ui/common/images.h"
#include "ui/common/utf8_text.h"
#include "ui/options/colours_screen.h"
#include "ui/saved_games/save_as_screen.h"
#include "world/countries.h"

namespace tornelio::ui {
namespace {

// The opsalvar value that means no automatic save; any other value makes done() demand a save
// name.
constexpr int kAutosaveOff = 0;

// The option's settings key, kept on its widget to find it again.
constexpr const char* kKeyProperty = "settingsKey";

QLabel* WrappedText(std::string_view text, QWidget* parent) {
  auto* label = new QLabel(FromUtf8(text), parent);
  label->setWordWrap(true);
  return label;
}

// A painter's palette with five dabs in the list colours' spirit.
QIcon PaletteIcon() {
  // The icon is drawn in code on a transparent 40x40 pixmap, the same size BuildOptions gives the
  // button's icon.
  QPixmap picture(40, 40);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(0x5d, 0x40, 0x37), 2));
  painter.setBrush(QColor(0xd7, 0xb8, 0x8a));
  painter.drawEllipse(QRectF(3, 6, 34, 28));
  const QColor dabs[] = {Qt::red, QColor(0x1e, 0x88, 0xe5), QColor(0xfd, 0xd8, 0x35),
                         QColor(0x43, 0xa0, 0x47), Qt::white};
  // Paired by position with dabs: the first centre gets red and the last gets white, each with a
  // radius of 3.5.
  const QPointF centres[] = {{12, 14}, {21, 11}, {30, 15}, {29, 25}, {12, 25}};
  painter.setPen(Qt::NoPen);
  for (int i = 0; i < 5; ++i) {
    painter.setBrush(dabs[i]);
    painter.drawEllipse(centres[i], 3.5, 3.5);
  }
  return QIcon(picture);
}

}  // namespace

OptionsScreen::OptionsScreen(World& world, screens::CommandRunner run, SettingsFile settings,
                             std::filesystem::path dataDir, QWidget* parent)
    : QDialog(parent),
      world_(world),
      run_(std::move(run)),
      settings_(std::move(settings)),
      dataDir_(std::move(dataDir)) {
  setWindowTitle(QStringLiteral("Opções"));
  ApplyBackground(this);
  // A zero match speed is replaced by the fourth entry of kMatchSpeedMs before the widgets read
  // it, so the speed list opens on a real speed.
  if (world_.gs.opvelocidade == 0) world_.gs.opvelocidade = kMatchSpeedMs[3];

  close_ = new QPushButton(QStringLiteral("Fechar"), this);
  connect(close_, &QPushButton::clicked, this, &QDialog::accept);

  auto* columns = new QHBoxLayout;
  columns->setSpacing(14);
  // The options column and the leagues column share the width 3 to 2.
  columns->addWidget(BuildOptions(), 3);
  columns->addWidget(BuildLeagues(), 2);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  bottom->addWidget(close_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(14, 14, 14, 14);
  layout->addLayout(columns, 1);
  layout->addLayout(bottom);
  resize(860, 470);
}

QWidget* OptionsScreen::BuildOptions() {
  auto* box = new QGroupBox(this);
  auto* form = new QFormLayout;
  form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
  auto* checks = new QVBoxLayout;
  // A setting with neither items nor a label gets no widget at all.
  for (const Setting& setting : kSettings) {
    if (!setting.items.empty()) {
      form->addRow(FromUtf8(setting.label), BuildList(setting, box));
    } else if (!setting.label.empty()) {
      checks->addWidget(BuildCheckBox(setting, box));
    }
  }

  colours_ = new QToolButton(box);
  colours_->setIcon(PaletteIcon());
  colours_->setIconSize(QSize(40, 40));
  colours_->setAutoRaise(true);
  colours_->setToolTip(FromUtf8(kListColoursTitle));
  colours_->setAccessibleName(FromUtf8(kListColoursTitle));
  connect(colours_, &QToolButton::clicked, this,
          [this] { ColoursScreen(world_, settings_, this).exec(); });
  auto* checksRow = new QHBoxLayout;
  checksRow->addLayout(checks, 1);
  checksRow->addWidget(colours_, 0, Qt::AlignBottom);

  auto* layout = new QVBoxLayout(box);
  layout->addLayout(form);
  layout->addSpacing(8);
  layout->addLayout(checksRow);
  layout->addStretch(1);
  return box;
}

QComboBox* OptionsScreen::BuildList(const Setting& setting, QWidget* parent) {
  auto* combo = new QComboBox(parent);
  // The key stored on the widget is the only link from the widget back to its setting that list()
  // and checkBox() use.
  combo->setProperty(kKeyProperty, FromUtf8(setting.key));
  for (std::string_view item : setting.items)
    combo->addItem(FromUtf8(item));
  // The starting item comes from the current game state.
  combo->setCurrentIndex(SettingIndex(setting, world_.gs));
  // activated fires only for a user choice, so the setCurrentIndex above does not send a command.
  // The setting is captured by reference, so the kSettings element it refers to must outlive the
  // dialog.
  connect(combo, &QComboBox::activated, this,
          [this, &setting](int index) { Choose(setting, index); });
  return combo;
}

QCheckBox* OptionsScreen::BuildCheckBox(const Setting& setting, QWidget* parent) {
  auto* check = new QCheckBox(FromUtf8(setting.label), parent);
  check->setProperty(kKeyProperty, FromUtf8(setting.key));
  // The check is set before toggled is connected, because setChecked emits toggled and would
  // otherwise send the unchanged value as a command.
  check->setChecked(SettingIndex(setting, world_.gs) != 0);
  connect(check, &QCheckBox::toggled, this,
          [this, &setting](bool on) { Choose(setting, on ? 1 : 0); });
  return check;
}

// A choice changes the game at once and is written to the settings file.
void OptionsScreen::Choose(const Setting& setting, int index) {
  // The index is sent and stored as decimal text: index 2 becomes "2" for both the command and the
  // settings file.
  const std::string text = std::to_string(index);
  // The key is written only when the game accepts the command, so the file never keeps a value the
  // game rejected.
  if (run_(cmd::Option{std::string(setting.key), text}).ok)
    settings_.WriteSetting(setting.key, text);
}

QWidget* OptionsScreen::BuildLeagues() {
  auto* box = new QGroupBox(QStringLiteral("Visualização ligas"), this);
  leagues_ = new QListWidget(box);
  leagues_->setIconSize(QSize(24, 16));
  // One row is made per world_.countryLeagues entry, in order, so a row number is the league index
  // that WatchLeague receives.
  for (const CountryLeague& league : world_.countryLeagues) {
    auto* item = new QListWidgetItem(FlagPixmap(league.countryCode, dataDir_),
                                     FromUtf8(CountryName(league.countryCode)), leagues_);
    // The items are checkable and enabled but not selectable, so a click only toggles the check
    // mark.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    // The check states are set before itemChanged is connected below, so filling the list sends no
    // WatchLeague commands.
    item->setCheckState(league.watched ? Qt::Checked : Qt::Unchecked);
  }
  connect(leagues_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    // The result of the command is not looked at here; the check mark stays as the user left it.
    run_(cmd::WatchLeague{leagues_->row(item), item->checkState() == Qt::Checked});
  });

  auto* layout = new QVBoxLayout(box);
  layout->addWidget(WrappedText(
      "Marque as ligas em que os jogos serão mostrados mesmo que não tenham times humanos:", box));
  layout->addWidget(leagues_, 1);
  auto* note = WrappedText(
      "Obs.: as ligas desmarcadas acontecerão normalmente, mas apenas os resultados e "
      "estatísticas serão mostrados no final dos jogos. Ligas com times humanos são sempre "
      "visualizadas.",
      box);
  note->setStyleSheet(QStringLiteral("font-size: 8pt;"));
  layout->addWidget(note);
  return box;
}

// Searches every QComboBox below the dialog for the matching key property. The result is nullptr
// for an unknown key or for a key whose setting has no items.
QComboBox* OptionsScreen::list(std::string_view key) const {
  for (QComboBox* combo : findChildren<QComboBox*>()) {
    if (combo->property(kKeyProperty).toString() == FromUtf8(key)) return combo;
  }
  return nullptr;
}

// The same search over check boxes; a setting that has items is built as a list and is never found
// here.
QCheckBox* OptionsScreen::checkBox(std::string_view key) const {
  for (QCheckBox* check : findChildren<QCheckBox*>()) {
    if (check->property(kKeyProperty).toString() == FromUtf8(key)) return check;
  }
  return nullptr;
}

// QDialog::done is reached by accept and by reject alike, so closing with Escape also gets the
// save.
void OptionsScreen::done(int result) {
  // An automatic-save mode needs a file name: a game never saved is saved
  // (and named) now.
  if (world_.gs.opsalvar != kAutosaveOff && world_.gs.saveName.view().empty()) {
    SaveCurrentGame(this, world_, dataDir_);
  }
  QDialog::done(result);
}

}  // namespace tornelio::ui
