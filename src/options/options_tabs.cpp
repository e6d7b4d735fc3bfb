#include "options/options_tabs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include <QValidator>

#include "lobby/added_settings.h"
#include "lobby/cp1251.h"
#include "lobby/game_settings.h"
#include "widgets/es_label.h"
#include "widgets/window_look.h"

namespace orv {

namespace {

constexpr int kNameLength = 20;
constexpr int kColumnWidths[kRecordsColumns] = {39, 232, 52, 88};
// The settings tab's labels run from x 4 to 433; the added settings' boxes sit below them,
// side by side in the one line of room there.
constexpr int kSettingsMiddle = 218;
constexpr int kSettingsWidth = 430;
// The added settings' lines: the table's look and pace under the last label; the strong
// computer players in the free strip between the separator (y 282, two pixels) and the
// picture change's caption (y 300): boxes 16 pixels high, with a font whose lines fit in
// them, so they touch neither.
struct AddedSettingsLine {
  std::size_t First, End;  // rows of kAddedSettings
  int Top;
  int Height;  // the boxes' height; 0: their own
};
constexpr AddedSettingsLine kAddedSettingsLines[] = {{0, 4, 364, 0}, {4, 6, 284, 16}};
constexpr int kAddedSettingsGap = 12;
constexpr int kAddedSettingsFont = 16;
constexpr int kAddedSettingsSmallestFont = 11;

QString FromUtf8(const std::string& text) {
  return QString::fromStdString(text);
}

ColorScheme OnOff(bool on) {
  return on ? ColorScheme::Gold : ColorScheme::Windows;
}

// The sunken line between groups on a tab.
void MakeBevel(QWidget* tab, int left, int top, int width) {
  auto* line = new QFrame(tab);
  line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  line->setGeometry(left, top, width, 2);
}

// The boxes and the check box keep the colours they had when a style sheet over the
// whole screen drew them: a widget under a sheet takes the application's palette, not
// its parent's (the window's grey-blue). So they get that palette here, with their own
// text colour, and a box's drop-down list the application's own, with black text.
QPalette ApplicationPalette(const QWidget* control) {
  QPalette palette = QApplication::palette(control);
  palette.setResolveMask(~QPalette::ResolveMask(0));  // nothing inherited from the window
  return palette;
}

void SetTextColour(QWidget* control, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = ApplicationPalette(control);
  palette.setColor(role, colour);
  control->setPalette(palette);
  if (auto* box = qobject_cast<QComboBox*>(control))
    box->view()->setPalette(ApplicationPalette(box->view()));
}

// The store keeps names in Windows-1251: a letter it cannot hold is not taken.
class NameValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    return FitsCp1251(input.toStdString()) ? Acceptable : Invalid;
  }
};

void StyleRecordsGrid(QTableWidget* grid) {
  grid->setColumnCount(kRecordsColumns);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  grid->setFont(SerifFont(19, true, true));
  QHeaderView* header = grid->horizontalHeader();
  header->setSectionResizeMode(QHeaderView::Fixed);
  header->setSectionsClickable(true);
  header->setHighlightSections(false);
  for (int column = 0; column < kRecordsColumns; ++column)
    header->resizeSection(column, kColumnWidths[column]);
  header->setStretchLastSection(true);
}

}  // namespace

PlayersTab::PlayersTab(QObject* keyWatcher) {
  setObjectName(QStringLiteral("TabSheet1"));
  const QColor navy(0, 0, 128), maroon(128, 0, 0);
  Player2 = MakePlayerBox(2, QRect(119, 8, 210, 27), navy, keyWatcher);
  Partner =
      MakeEsLabel(this, ColorScheme::Steel, QRect(12, 40, 424, 35), "Partner", SerifFont(24, true));
  MakeBevel(this, 4, 82, 429);
  Player1 = MakePlayerBox(1, QRect(4, 100, 210, 27), maroon, keyWatcher);
  Player3 = MakePlayerBox(3, QRect(226, 100, 210, 27), maroon, keyWatcher);
  Opponents = MakeEsLabel(this, ColorScheme::Steel, QRect(6, 136, 429, 35), "Opponents",
                          SerifFont(24, true));
  MakeBevel(this, 4, 180, 429);
  HumanName = new QComboBox(this);
  HumanName->setObjectName(QStringLiteral("HumanName"));
  // The font before the edit field exists: the field would load the default font first.
  HumanName->setFont(SerifFont(19, true, true));
  HumanName->setEditable(true);
  HumanName->setInsertPolicy(QComboBox::NoInsert);
  HumanName->setGeometry(119, 200, 210, 30);
  HumanName->lineEdit()->setMaxLength(kNameLength);
  HumanName->setValidator(new NameValidator(HumanName));
  // A name is used exactly as typed: completing "V" to a registered "Vera" would offer
  // and then overwrite her saved game.
  HumanName->setCompleter(nullptr);
  // A player's key reaches the box or its line edit, whichever holds the focus.
  HumanName->installEventFilter(keyWatcher);
  HumanName->lineEdit()->installEventFilter(keyWatcher);
  SetTextColour(HumanName, QPalette::Text, navy);
  YourNameLabel = MakeEsLabel(this, ColorScheme::Steel, QRect(8, 236, 429, 35), "YourNameLabel",
                              SerifFont(24, true));
  MakeBevel(this, 4, 280, 429);
  StartLabel = MakeEsLabel(this, ColorScheme::Steel, QRect(6, 307, 429, 44), "StartLabel",
                           SerifFont(24, true));
  StartLabel->setFont(SerifFont(32, true));
}

QComboBox* PlayersTab::MakePlayerBox(int tag, QRect place, const QColor& colour,
                                     QObject* keyWatcher) {
  auto* box = new QComboBox(this);
  box->setObjectName(QStringLiteral("Player%1").arg(tag));
  box->setProperty("Tag", tag);
  box->setFont(SerifFont(16, true, true));  // before the edit field, as above
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->setGeometry(place);
  SetTextColour(box, QPalette::Text, colour);
  box->setMaxVisibleItems(kRosterSize);
  box->lineEdit()->installEventFilter(keyWatcher);
  return box;
}

void PlayersTab::ShowCaptions(const LanguageCaptions& c, const QStringList& roster) {
  Partner->SetCaption(FromUtf8(c.Partner));
  Opponents->SetCaption(FromUtf8(c.Opponents));
  YourNameLabel->SetCaption(FromUtf8(c.YourName));
  StartLabel->SetCaption(FromUtf8(c.Start));
  for (QComboBox* box : {Player1, Player2, Player3}) {
    box->clear();
    box->addItems(roster);
  }
}

void PlayersTab::ShowSeatPlayers(const std::array<std::string, 4>& boxes) {
  QComboBox* shown[4] = {nullptr, Player1, Player2, Player3};
  for (int seat = 1; seat <= 3; ++seat) shown[seat]->setEditText(FromUtf8(boxes[seat]));
}

void PlayersTab::ShowNameList(const std::vector<std::string>& names, const std::string& current) {
  HumanName->clear();
  for (const std::string& name : names) HumanName->addItem(FromUtf8(name));
  HumanName->setEditText(FromUtf8(current));
}

SettingsTab::SettingsTab() {
  setObjectName(QStringLiteral("TabSheet2"));
  LangLabel = MakeEsLabel(this, ColorScheme::Steel, QRect(4, 20, 177, 39), "LangLabel",
                          SerifFont(24, true));
  LangLabel->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
  RusLabel =
      MakeEsLabel(this, ColorScheme::Gold, QRect(182, 0, 241, 35), "RusLabel", SerifFont(24, true));
  EngLabel = MakeEsLabel(this, ColorScheme::Windows, QRect(182, 44, 241, 35), "EngLabel",
                         SerifFont(24, true));
  MakeBevel(this, 8, 86, 429);
  AutoGameLabel = MakeEsLabel(this, ColorScheme::Gold, QRect(4, 100, 429, 70), "AutoGameLabel",
                              SerifFont(19, true));
  MakeBevel(this, 4, 186, 429);
  SpeedLabel = MakeEsLabel(this, ColorScheme::Steel, QRect(4, 201, 429, 70), "SpeedLabel",
                           SerifFont(22, true));
  MakeBevel(this, 4, 282, 429);
  ChangePicLabel = MakeEsLabel(this, ColorScheme::Gold, QRect(4, 300, 429, 70), "ChangePicLabel",
                               SerifFont(22, true));
  // The added settings' boxes below the last label, in the strip the tab leaves free.
  for (const AddedSetting& setting : kAddedSettings) {
    auto* box = new QCheckBox(this);
    box->setObjectName(QString::fromLatin1(setting.Key));
    box->setFont(SerifFont(16, true));
    SetTextColour(box, QPalette::WindowText, QColor(0, 0, 128));
    AddedSettingBoxes.push_back(box);
  }
}

void SettingsTab::ShowCaptions(const LanguageCaptions& c) {
  AutoGameLabel->SetCaption(FromUtf8(c.AutoGame));
  ChangePicLabel->SetCaption(FromUtf8(c.ChangePic));
  LangLabel->SetCaption(FromUtf8(c.LangLabel));
  EngLabel->SetCaption(FromUtf8(c.EngLabel));
  RusLabel->SetCaption(FromUtf8(c.RusLabel));
  SpeedLabel->SetCaption(FromUtf8(c.Speed));
  // Each line's boxes side by side, centred together; a smaller font when the captions
  // are too wide for the line.
  for (const AddedSettingsLine& line : kAddedSettingsLines) {
    int width = 0;
    for (int pixels = kAddedSettingsFont; pixels >= kAddedSettingsSmallestFont; --pixels) {
      width = -kAddedSettingsGap;
      for (std::size_t row = line.First; row < line.End && row < AddedSettingBoxes.size(); ++row) {
        QCheckBox* box = AddedSettingBoxes[row];
        box->setFont(SerifFont(pixels, true));
        box->setText(row < c.AddedSettings.size() ? FromUtf8(c.AddedSettings[row]) : QString());
        box->adjustSize();
        // In a strip, the box is the strip's height: its text and mark fit in it.
        if (line.Height > 0) box->resize(box->width(), line.Height);
        width += box->width() + kAddedSettingsGap;
      }
      const bool fits = line.Height == 0 ||
                        QFontMetrics(AddedSettingBoxes[line.First]->font()).height() <= line.Height;
      if (width <= kSettingsWidth && fits) break;
    }
    int left = kSettingsMiddle - width / 2;
    for (std::size_t row = line.First; row < line.End && row < AddedSettingBoxes.size(); ++row) {
      AddedSettingBoxes[row]->move(left, line.Top);
      left += AddedSettingBoxes[row]->width() + kAddedSettingsGap;
    }
  }
}

void SettingsTab::ShowSettings(const GameSettings& settings) {
  AutoGameLabel->SetScheme(OnOff(settings.AutoGame));
  ChangePicLabel->SetScheme(OnOff(settings.PictureChange));
  RusLabel->SetScheme(OnOff(RusLabelSelected(settings)));
  EngLabel->SetScheme(OnOff(!RusLabelSelected(settings)));
  for (std::size_t row = 0; row < AddedSettingBoxes.size(); ++row)
    AddedSettingBoxes[row]->setChecked(settings.*kAddedSettings[row].Field);
}

void SettingsTab::ShowSpeed(const QString& caption) {
  SpeedLabel->SetCaption(caption);
}

RecordsTab::RecordsTab(QObject* titleWatcher) {
  setObjectName(QStringLiteral("TabSheet3"));
  Table1Label = MakeEsLabel(this, ColorScheme::Gold, QRect(8, -2, 429, 35), "Table1Label",
                            SerifFont(27, true));
  Table2Label = MakeEsLabel(this, ColorScheme::Gold, QRect(4, 30, 429, 35), "Table2Label",
                            SerifFont(28, true));
  // The fonts before the rows and columns: the header would measure its titles in the
  // default font, loading that font for nothing.
  SortGrid1 = new QTableWidget(this);
  SortGrid1->setObjectName(QStringLiteral("SortGrid1"));
  SortGrid1->setGeometry(0, 70, 441, 305);
  SortGrid1->setFont(SerifFont(16));
  SortGrid1->horizontalHeader()->setFont(SerifFont(16, true));
  SortGrid1->setRowCount(4);
  SortGrid1->setColumnCount(4);
  SortGrid1->verticalHeader()->hide();
  SortGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  SortGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  StyleRecordsGrid(SortGrid1);
  SortGrid1->horizontalHeader()->viewport()->installEventFilter(titleWatcher);
  // Enter on a row: the player's statistics (the watcher is the options screen).
  SortGrid1->installEventFilter(titleWatcher);
}

// The grid takes its colours when the tab is first shown: the program starts on another
// tab, and the style sheet would cost that start a millisecond and some 300 KB.
void RecordsTab::showEvent(QShowEvent* event) {
  if (!gridColoured) {
    gridColoured = true;
    SortGrid1->setStyleSheet(
        QStringLiteral("QTableWidget { background: white; color: rgb(128, 0, 0); }"
                       "QHeaderView::section { background: silver; color: black; }"));
  }
  QWidget::showEvent(event);
}

void RecordsTab::ShowCaptions(const LanguageCaptions& c) {
  Table1Label->SetCaption(FromUtf8(c.Table1));
  Table2Label->SetCaption(FromUtf8(c.Table2));
  QStringList titles;
  for (const std::string& title : c.ColumnTitles) titles << FromUtf8(title);
  SortGrid1->setHorizontalHeaderLabels(titles);
}

void RecordsTab::ShowRecords(const std::vector<RecordsRow>& rows,
                             std::optional<std::size_t> selected) {
  SortGrid1->clearContents();
  SortGrid1->setRowCount(int(rows.size()));
  for (int row = 0; row < int(rows.size()); ++row) {
    for (int column = 0; column < kRecordsColumns; ++column) {
      auto* item = new QTableWidgetItem(FromUtf8(rows[std::size_t(row)][std::size_t(column)]));
      item->setTextAlignment(Qt::AlignCenter);
      SortGrid1->setItem(row, column, item);
    }
  }
  if (selected && *selected >= 1 && *selected <= rows.size()) {
    SortGrid1->selectRow(int(*selected) - 1);
    SortGrid1->scrollToItem(SortGrid1->item(int(*selected) - 1, 0));
  } else {
    SortGrid1->setCurrentCell(-1, -1);
  }
}

}  // namespace orv
