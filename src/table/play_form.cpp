#include "table/play_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QRandomGenerator>
#include <QResizeEvent>
#include <QSaveFile>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <system_error>
#include <thread>

#include "advice/advisor.h"
#include "analysis/solver.h"
#include "match/deal_file.h"
#include "match/result_texts.h"
#include "module/resource_module.h"
#include "rules/scoring.h"
#include "rules/trick.h"
#include "table/card_dialog.h"
#include "table/card_image.h"
#include "table/card_motion.h"
#include "table/deal_panel.h"
#include "table/hint_panel.h"
#include "table/hint_runner.h"
#include "table/qt_timer.h"
#include "table/result_panel.h"
#include "table/status_bar.h"
#include "table/table_marks.h"
#include "widgets/es_label.h"
#include "widgets/file_choice.h"
#include "widgets/guarded.h"
#include "widgets/help_hook.h"
#include "widgets/message_form.h"
#include "widgets/sound_player.h"
#include "widgets/window_look.h"
#include "widgets/zoom.h"

namespace orv {

namespace {

constexpr int kNoLabelQuestionWidth = 175;
const QColor kHintFrame(0, 150, 60);
const QColor kHintColour(0, 110, 45);
const QColor kNoticeColour(150, 40, 0);
const QColor kTurnColour(230, 170, 0);
const QColor kSelectionFrame(30, 80, 220);
constexpr int kSelectionLift = 10;
constexpr int kNoticeMs = 4000;
constexpr int kSoundNoteMs = 2500;

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

// A modal dialog over the table (or over another of its dialogs). It needs the pointer
// even while the computer seats have it hidden; when it closes, its owner is asked to be
// the active window again, so the next key reaches it where the system does not give the
// activation back to the owner of a closed dialog by itself.
class DialogOverTable {
 public:
  explicit DialogOverTable(QWidget& owner) : owner(owner), wasHidden(PointerHidden()) {
    if (wasHidden) ShowPointer();
  }
  ~DialogOverTable() {
    if (wasHidden) HidePointer();
    const QWidget* modal = QApplication::activeModalWidget();
    if (owner.isVisible() && (!modal || modal == &owner)) owner.activateWindow();
  }
  DialogOverTable(const DialogOverTable&) = delete;
  DialogOverTable& operator=(const DialogOverTable&) = delete;

 private:
  QWidget& owner;
  bool wasHidden;
};

}  // namespace

// The table's window side: the modal steps as dialogs over the table, the pointer, and
// painting when the table says its screen changed.
class PlayForm::Ui : public TableUi {
 public:
  Ui(PlayForm& form, const LanguageTexts& texts, Random& random, TableUi* modalSteps)
      : form(form), texts(texts), random(random), modalSteps(modalSteps) {}

  void ShowMessageDialog(const std::string& line1, const std::string& line2) override {
    form.ShowScreen();
    if (modalSteps) return modalSteps->ShowMessageDialog(line1, line2);
    DialogOverTable over(form);
    orv::ShowMessageDialog(&form, texts, random, Q(line1), Q(line2));
  }

  void ShowDealResult(const DealResultMessage& message) override {
    form.ShowScreen();
    form.SoundDealEnd();
    if (form.look.QuickPace) return form.ShowResultOnTable(message);
    if (modalSteps) return modalSteps->ShowDealResult(message);
    DialogOverTable over(form);
    MessageDetails details;
    for (const auto& line : message.Details) details.Lines << Q(line);
    if (message.Review) {
      details.Key = Qt::Key_F2;
      details.Action = [this] {
        QWidget* const result = QApplication::activeModalWidget();
        // Played again from the review: back at this table, the next deal.
        if (form.ShowReview(result) && result) result->close();
      };
    }
    orv::ShowMessageDialog(&form, texts, random, Q(message.Line1), details);
  }

  WeakHandAnswer AskWeakHand(const WeakHandQuestion& question) override {
    form.ShowScreen();
    if (modalSteps) return modalSteps->AskWeakHand(question);
    DialogOverTable over(form);
    MessageForm dialog(&form, Q(question.Caption), Q(question.YesText), Q(question.Line1),
                       Q(question.Line2));
    dialog.ShowNoLabel(Q(question.NoText), kNoLabelQuestionWidth);
    dialog.exec();
    return dialog.Refused() ? WeakHandAnswer::Keep : WeakHandAnswer::ThrowIn;
  }

  int ShowCardDialog(const CardDialogRequest& request) override {
    form.ShowScreen();
    if (modalSteps) return modalSteps->ShowCardDialog(request);
    DialogOverTable over(form);
    CardDialog dialog(&form, request, [this](Card card) { return form.CardPicture(card); });
    dialog.exec();
    return request.ViewOnly ? 0 : dialog.ChosenSlot();
  }

  void ShowHelp(const std::string& topic) override { OpenHelpTopic(Q(topic)); }
  void HidePointer() override { orv::HidePointer(); }
  void ShowPointer() override { orv::ShowPointer(); }
  void ScreenChanged() override { form.ShowScreen(); }

  void CloseTable() override {
    form.closeAllowed = true;
    form.done(QDialog::Accepted);
  }

 private:
  PlayForm& form;
  const LanguageTexts texts;
  Random& random;
  TableUi* modalSteps;
};

// The one place the table reads the settings.
TableLook TableLookOf(const MatchSetup& setup) {
  TableLook look;
  look.FourColourDeck = setup.Settings.FourColourDeck;
  look.Motion = setup.Settings.CardMotion;
  look.QuickPace = setup.Settings.QuickPace;
  look.Sound = setup.Settings.Sound;
  look.MoveDelay = setup.Settings.MoveDelay;
  look.WindowSize = QSize(setup.Window.Width, setup.Window.Height);
  look.Maximised = setup.Window.Maximised;
  return look;
}

PlayForm::PlayForm(const ResourceModule& pictures, Random& random, MatchSetup setup, Ports ports)
    : QDialog(nullptr),
      texts(setup.Texts),
      pictures(pictures),
      random(random),
      look(TableLookOf(setup)),
      windowAtClose(setup.Window),
      matchDate(QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd"))) {
  setObjectName(QStringLiteral("PlayForm"));
  // No owner window: the table must stay on screen while the options screen is minimised.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setWindowModality(Qt::ApplicationModal);
  SetUpFixedWindow(this, UnzoomedSize());
  // The table zooms: it may grow from its original size up to the whole screen.
  setMinimumSize(UnzoomedSize());
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  setFocusPolicy(Qt::StrongFocus);
  CreateControls();
  RestoreSize();
  auto own = [this](Timer* given, std::unique_ptr<Timer>& owned) -> Timer& {
    if (given) return *given;
    owned = std::make_unique<QtTimer>(this);
    return *owned;
  };
  TableTimers timers{own(ports.Timer1, ownTimer1), own(ports.ClearTimer, ownClearTimer),
                     own(ports.NewGameTimer, ownNewGameTimer)};
  clearTimer = &timers.ClearTimer;
  if (look.Motion)
    motion = std::make_unique<CardMotion>(
        own(ports.MotionFrames, ownMotionFrames),
        [this](QWidget* control, QPoint place) { MoveTo(control, place); });
  // A window no one sees (the offscreen platform of the tests and the pictures) makes no
  // sound either.
  const bool unseen = QGuiApplication::platformName() == QLatin1String("offscreen");
  if (look.Sound && !ports.Sounds && !unseen) ownSounds = MakeSystemSoundPlayer(pictures);
  if (look.Sound) sounds = ports.Sounds ? ports.Sounds : ownSounds.get();
  hints = new HintRunner(this);
  connect(hints, &HintRunner::Ready, this, [this](const Hint& hint) { HintReady(hint); });
  ui = std::make_unique<Ui>(*this, texts, random, ports.ModalSteps);
  table = std::make_unique<PlayTable>(random, timers, *ui, std::move(setup));
  ShowScreen();
}

PlayForm::~PlayForm() {
  hints->Cancel();
}

QString PlayForm::Text(int id) const {
  return Q(texts.Text(id));
}

void PlayForm::CreateControls() {
  auto score = [this](int left, const char* name) {
    auto* label = new EsLabel(this);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(left, 37, 46, 33);
    label->setFont(SansFont(24, true));
    label->SetPlainColour(Qt::red);
    label->SetAlignment(Qt::AlignCenter);
    return label;
  };
  Score1 = score(97, "Score1");
  Score2 = score(601, "Score2");
  const struct {
    int seat, left, top;
  } kLabels[] = {{2, 509, 8}, {4, 509, 70}, {1, 7, 8}, {3, 7, 70}};
  for (const auto& place : kLabels) {
    auto* label = new EsLabel(this);
    label->setObjectName(QStringLiteral("Label%1").arg(place.seat));
    label->setGeometry(place.left, place.top, 226, 29);
    label->setFont(SerifFont(19, true, true));
    label->SetPlainColour(QColor(0, 0, 128));
    label->SetAlignment(Qt::AlignCenter);
    label->SetElided(true);
    NameLabels[place.seat] = label;
  }
  auto picture = [this](QRect place, const QString& name, int tag = 0) {
    auto* image = new CardImage(this, tag);
    image->setObjectName(name);
    image->setGeometry(place);
    return image;
  };
  const QSize scoreSize(TableScreen::kScoreWidth, TableScreen::kScoreHeight);
  Score13Down = picture(QRect(QPoint(17, 295), scoreSize), QStringLiteral("Score13Down"));
  auto* bevel = new QFrame(this);
  bevel->setObjectName(QStringLiteral("Bevel3"));
  bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
  bevel->setGeometry(229, 164, 286, 222);
  bevel->installEventFilter(this);
  TrickBox = bevel;
  HandFrame = new MarkFrame(this, kTurnColour);
  HandFrame->setObjectName(QStringLiteral("HandFrame"));
  HandFrame->setGeometry(16, 390, 712, 105);
  HandFrame->hide();
  Score24Down = picture(QRect(QPoint(628, 295), scoreSize), QStringLiteral("Score24Down"));
  for (int slot = 1; slot <= 8; ++slot) {
    Images[slot] = picture(QRect(24 + 89 * (slot - 1), TableScreen::kHandTop, 71, 96),
                           QStringLiteral("Image%1").arg(slot), slot);
    connect(Images[slot], &CardImage::Clicked, this, [this](int tag) { ImageClick(tag); });
  }
  const char* kPlayerNames[4] = {"", "PlayerOne", "PlayerTwo", "PlayerThree"};
  for (int seat : {1, 3, 2}) {
    PlayerImages[seat] =
        picture(QRect(TableScreen::kPlayerLeft[seat], TableScreen::kPlayerTop[seat], 200, 150),
                QLatin1String(kPlayerNames[seat]));
    PlayerImages[seat]->SetStretched(true);
    NamePlates[seat] = new NamePlate(this);
    NamePlates[seat]->setObjectName(QStringLiteral("NamePlate%1").arg(seat));
    NamePlates[seat]->setGeometry(TableScreen::kPlayerLeft[seat] + 4,
                                  TableScreen::kPlayerTop[seat] + 150 - 28, 192, 24);
    NamePlates[seat]->setFont(SerifFont(16, true));
  }
  for (int seat = 1; seat <= 4; ++seat) {
    TrickCards[seat] =
        picture(QRect(TableScreen::kTrickLeft[seat], TableScreen::kTrickTop[seat], 71, 96),
                QStringLiteral("Card%1").arg(seat));
    connect(TrickCards[seat], &CardImage::Clicked, this,
            [this](int) { Guarded(this, [this] { table->ToggleLastTrick(); }); });
  }
  Score13Up = picture(QRect(QPoint(17, 295), scoreSize), QStringLiteral("Score13Up"));
  Score24Up = picture(QRect(QPoint(628, 295), scoreSize), QStringLiteral("Score24Up"));
  StatusBar1 = new StatusBar(this, {TableScreen::kPanelWidths[0], TableScreen::kPanelWidths[1],
                                    TableScreen::kPanelWidths[2], TableScreen::kPanelWidths[3]});
  StatusBar1->setObjectName(QStringLiteral("StatusBar"));
  StatusBar1->setGeometry(0, 496, 742, 30);
  StatusBar1->setFont(SerifFont(16, true));
  auto number = [this](int left, const char* name) {
    auto* label =
        MakeEsLabel(this, ColorScheme::Plain, QRect(left, 366, 200, 23), name, SansFont(19, true));
    label->SetPlainColour(QColor(170, 0, 0));
    return label;
  };
  Penalty13 = number(17, "Penalty13");
  Penalty24 = number(525, "Penalty24");
  DealResult = new ResultPanel(this);
  DealResult->setGeometry(QRect(QPoint(), UnzoomedSize()));
  WholeDeal = new DealPanel(this, [this](Card card) { return CardPicture(card); });
  WholeDeal->setGeometry(0, 0, UnzoomedSize().width(), TableScreen::kHandTop + 102);
  connect(WholeDeal, &DealPanel::Clicked, this, [this] { ShowWholeDeal(false); });
  HintCardsPanel = new HintPanel(this, [this](Card card) { return CardPicture(card); });
  HintCardsPanel->setGeometry((UnzoomedSize().width() - HintPanel::kWidth) / 2,
                              TableScreen::kHandTop - HintPanel::kHeight - 40, HintPanel::kWidth,
                              HintPanel::kHeight);
  connect(HintCardsPanel, &HintPanel::Clicked, this, [this] { ShowHintCards(false); });
  for (EsLabel* points : {Score1, Score2})
    connect(points, &EsLabel::Clicked, this,
            [this] { Guarded(this, [this] { ShowWholeDeal(!WholeDeal->isVisible()); }); });
  for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    places.insert(control, control->geometry());
  noticeTimer = new QTimer(this);
  noticeTimer->setSingleShot(true);
  noticeTimer->setInterval(kNoticeMs);
  connect(noticeTimer, &QTimer::timeout, this,
          [this] { Guarded(this, [this] { table->ClearNotice(); }); });
  soundNoteTimer = new QTimer(this);
  soundNoteTimer->setSingleShot(true);
  soundNoteTimer->setInterval(kSoundNoteMs);
  connect(soundNoteTimer, &QTimer::timeout, this, [this] {
    soundNote.clear();
    ShowHint();
  });
}

QSize PlayForm::UnzoomedSize() {
  return InsideOf(TableScreen::kWindowWidth, TableScreen::kWindowHeight);
}

void PlayForm::Place(QWidget* control, const QRect& place) {
  places.insert(control, place);
  control->setGeometry(ZoomedRect(place, zoom, origin));
}

void PlayForm::MoveTo(QWidget* control, QPoint topLeft) {
  Place(control, QRect(topLeft, places.value(control, control->geometry()).size()));
}

// The contents keep their proportions at the largest zoom the window holds, centred on
// the table's colour. The cards take their large pictures once they would be enlarged
// much.
void PlayForm::Rezoom() {
  const QSize unzoomed = UnzoomedSize();
  const double fit =
      std::min(double(width()) / unzoomed.width(), double(height()) / unzoomed.height());
  const double newZoom = std::max(1.0, fit);
  const bool largeBefore = zoom >= kLargePicturesZoom;
  zoom = newZoom;
  origin = QPoint(int(std::lround((width() - unzoomed.width() * zoom) / 2)),
                  int(std::lround((height() - unzoomed.height() * zoom) / 2)));
  SetZoom(this, zoom);
  TrickBox->setLineWidth(int(std::lround(zoom)));
  if (largeBefore != (zoom >= kLargePicturesZoom)) {
    cardCache.clear();
    if (table) ShowScreen();
  }
  for (auto place = places.constBegin(); place != places.constEnd(); ++place)
    const_cast<QWidget*>(place.key())->setGeometry(ZoomedRect(*place, zoom, origin));
  update();
}

void PlayForm::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Rezoom();
}

// The size the table had when it was last closed, within the screen's free area.
void PlayForm::RestoreSize() {
  QSize size = look.WindowSize;
  if (!size.isEmpty()) {
    size = size.expandedTo(UnzoomedSize());
    if (const QScreen* screen = this->screen()) {
      const QRect free = screen->availableGeometry();
      size = size.boundedTo(free.size() - QSize(kFrameWidth, kFrameHeight));
      size = size.expandedTo(UnzoomedSize());
      QRect frame(QPoint(), size + QSize(kFrameWidth, kFrameHeight));
      frame.moveCenter(free.center());
      move(frame.topLeft());
    }
    resize(size);
  }
  if (look.Maximised) setWindowState(windowState() | Qt::WindowMaximized);
}

MatchOutcome PlayForm::Outcome() const {
  MatchOutcome outcome = table->Outcome();
  outcome.Window = windowAtClose;
  return outcome;
}

void PlayForm::hideEvent(QHideEvent* event) {
  const bool maximised = isMaximized();
  const QSize size = maximised ? normalGeometry().size() : this->size();
  if (size.isValid()) {
    const bool original = size == UnzoomedSize();
    windowAtClose.Width = original ? 0 : std::uint16_t(std::min(size.width(), 0xFFFF));
    windowAtClose.Height = original ? 0 : std::uint16_t(std::min(size.height(), 0xFFFF));
  }
  windowAtClose.Maximised = maximised;
  QDialog::hideEvent(event);
}

QPixmap PlayForm::CardPicture(int number) {
  auto found = cardCache.constFind(number);
  if (found != cardCache.constEnd()) return *found;
  // The setting can't change while the table is open, so the cache holds one deck.
  const CardColours colours = look.FourColourDeck ? CardColours::Four : CardColours::Two;
  const qreal ratio =
      zoom >= kLargePicturesZoom ? std::max<qreal>(2.0, devicePixelRatioF()) : devicePixelRatioF();
  QPixmap pixmap = pictures.CardPixmap(number, ratio, colours);
  cardCache.insert(number, pixmap);
  return pixmap;
}

QPixmap PlayForm::PlayerPicture(int player, int variant) {
  const int key = player * 10 + variant;
  auto found = playerCache.constFind(key);
  if (found != playerCache.constEnd()) return *found;
  QPixmap pixmap = QPixmap::fromImage(pictures.PlayerPicture(player, variant));
  playerCache.insert(key, pixmap);
  return pixmap;
}

void PlayForm::ShowScoreCard(CardImage* image, const ScoreCard& card) {
  MoveTo(image, QPoint(card.Left, TableScreen::kScoreTop));
  image->SetPicture(CardPicture(card.Picture));
}

void PlayForm::ShowScreen() {
  const TableScreen& screen = table->Screen();
  SoundTrickChanges(screen);
  SlideTrickCards(screen);
  for (int slot = 1; slot <= 8; ++slot) {
    const HandImage& shown = screen.Images[slot];
    shownHand[slot] = shown.Picture;
    CardImage* image = Images[slot];
    MoveTo(image, QPoint(shown.Left, TableScreen::kHandTop));
    image->SetSeeThrough(shown.Marked);
    if (shown.Picture == kNoCard)
      image->Clear();
    else
      image->SetPicture(CardPicture(shown.Picture));
    image->setVisible(shown.Visible);
  }
  for (int seat = 1; seat <= 4; ++seat) {
    const Card card = screen.TrickArea[seat];
    if (card == kNoCard)
      TrickCards[seat]->Clear();
    else
      TrickCards[seat]->SetPicture(CardPicture(card));
    NameLabels[seat]->SetCaption(Q(screen.Labels[seat]));
  }
  for (int seat = 1; seat <= 3; ++seat) {
    const orv::PlayerPicture& shown = screen.Players[seat];
    if (shown.Player != 0)
      PlayerImages[seat]->SetPicture(PlayerPicture(shown.Player, shown.Variant));
  }
  ShowScoreCard(Score13Up, screen.Score13Up);
  ShowScoreCard(Score24Up, screen.Score24Up);
  ShowScoreCard(Score13Down, screen.Score13Down);
  ShowScoreCard(Score24Down, screen.Score24Down);
  Score1->SetCaption(Q(screen.Score1));
  Score2->SetCaption(Q(screen.Score2));
  for (int panel = 0; panel < 4; ++panel)
    StatusBar1->SetPanelText(panel, Q(screen.StatusPanels[panel]));
  if (screen.LastTrickShown)
    for (int seat = 1; seat <= 4; ++seat) {
      const Card card = screen.LastTrick.Cards[seat];
      if (card == kNoCard)
        TrickCards[seat]->Clear();
      else
        TrickCards[seat]->SetPicture(CardPicture(card));
    }
  ShowMarks();
  ShowHint();
  ShowAccessibleTexts();
  if (WholeDeal->isVisible()) FillWholeDeal();
}

// Where a card comes from or a trick goes to at a seat: the human's hand picture that
// held it (the middle of his hand otherwise), a computer player's portrait.
QPoint PlayForm::SeatPlace(Seat seat, Card card) const {
  if (seat == kHumanSeat) {
    for (int slot = 1; slot <= 8; ++slot)
      if (card != kNoCard && shownHand[slot] == card) return places.value(Images[slot]).topLeft();
    return QPoint(TableScreen::kTrickLeft[kHumanSeat], TableScreen::kHandTop);
  }
  return QPoint(TableScreen::kPlayerLeft[seat] + 100 - TableScreen::kCardWidth / 2,
                TableScreen::kPlayerTop[seat] + 75 - TableScreen::kCardHeight / 2);
}

// A card new in the trick slides in from its seat; the full trick slides to its taker at
// the end of the pause before it is cleared. The table at rest looks as without motion.
void PlayForm::SlideTrickCards(const TableScreen& screen) {
  const std::array<Card, 5> before = shownTrick;
  shownTrick = screen.TrickArea;
  if (!motion) return;
  const auto home = [](int seat) {
    return QPoint(TableScreen::kTrickLeft[seat], TableScreen::kTrickTop[seat]);
  };
  const auto goHome = [&](int seat) {
    motion->Drop(TrickCards[seat]);
    MoveTo(TrickCards[seat], home(seat));
  };
  if (screen.LastTrickShown) {
    for (int seat = 1; seat <= 4; ++seat) goHome(seat);
    return;
  }
  // A quarter of the pause between two cards; the trick a little slower.
  const int slideMs = std::max(2 * CardMotion::kFrameMs, int(std::lround(look.MoveDelay * 250)));
  const int takeMs = slideMs * 3 / 2;
  bool full = true, arrived = false;
  for (int seat = 1; seat <= 4; ++seat) {
    const Card card = screen.TrickArea[seat];
    if (card == kNoCard) {
      full = false;
      if (before[seat] != kNoCard || motion->Moving(TrickCards[seat])) goHome(seat);
    } else if (before[seat] != card) {
      arrived = true;
      motion->Drop(TrickCards[seat]);
      motion->Slide(TrickCards[seat], SeatPlace(seat, card), home(seat), slideMs);
    }
  }
  const Seat taker = screen.LastTrick.Taker;
  if (!full || !arrived || taker == 0 || screen.LastTrick.Cards != screen.TrickArea) return;
  const int pauseMs = clearTimer->Interval();
  const int startMs = std::max(slideMs, pauseMs - takeMs - 4 * CardMotion::kFrameMs);
  for (int seat = 1; seat <= 4; ++seat)
    motion->Slide(TrickCards[seat], home(seat), SeatPlace(taker, kNoCard), takeMs, startMs);
}

void PlayForm::AskSound(Sound sound) {
  if (sounds && !muted) sounds->Play(sound);
}

// A card new in the trick clicks; a full trick cleared from the table sounds for the
// side that took it.
void PlayForm::SoundTrickChanges(const TableScreen& screen) {
  if (!sounds || screen.LastTrickShown) return;
  bool arrived = false, wasFull = true, empty = true;
  for (int seat = 1; seat <= 4; ++seat) {
    const Card card = screen.TrickArea[seat];
    if (card != kNoCard && card != shownTrick[seat]) arrived = true;
    if (shownTrick[seat] == kNoCard) wasFull = false;
    if (card != kNoCard) empty = false;
  }
  if (arrived) {
    AskSound(Sound::CardPlayed);
  } else if (wasFull && empty && screen.LastTrick.Cards == shownTrick) {
    const Seat taker = screen.LastTrick.Taker;
    if (taker != 0) AskSound(taker % 2 == 0 ? Sound::TrickOurs : Sound::TrickTheirs);
  }
}

// The deal's result: the match's end, or whether the human's side took penalty points.
void PlayForm::SoundDealEnd() {
  if (table->Outcome().Finished) {
    AskSound(Sound::MatchEnd);
    return;
  }
  const DealPenalties penalties = PenaltiesForDeal(table->State().DealPoints13);
  AskSound(penalties.Team24 > 0 ? Sound::DealLost : Sound::DealWon);
}

void PlayForm::ToggleMute() {
  if (!sounds) return;
  muted = !muted;
  soundNote = Text(muted ? kTextSoundMuted : kTextSoundOn);
  soundNoteTimer->start();
}

void PlayForm::ShowWholeDeal(bool open) {
  if (open) {
    FillWholeDeal();
    WholeDeal->raise();
  }
  WholeDeal->setVisible(open);
}

void PlayForm::FillWholeDeal() {
  FillDealPanel(WholeDeal);
}

// The whole deal beside the review: a panel of its own in the review's dialog, showing
// the deal just played; a click on it hides it again.
DealPanel* PlayForm::NewWholeDealPanel(QWidget* dialog) {
  auto* panel = new DealPanel(dialog, [this](Card card) { return CardPicture(card); });
  panel->setGeometry(0, 0, UnzoomedSize().width(), TableScreen::kHandTop + 102);
  if (auto* message = qobject_cast<MessageForm*>(dialog))
    connect(panel, &DealPanel::Clicked, message, [message] { message->ToggleBeside(); });
  FillDealPanel(panel);
  return panel;
}

// The deal's tricks from the table's record: four cards each, the next trick's leader
// (or the last trick's taker) having taken it.
void PlayForm::FillDealPanel(DealPanel* panel) {
  const DealLog& log = table->Log();
  const TableScreen& screen = table->Screen();
  std::vector<DealPanelTrick> tricks;
  for (std::size_t first = 0; first < log.Plays.size(); first += 4) {
    DealPanelTrick trick;
    trick.Leader = log.Plays[first].PlayedBy;
    for (std::size_t k = first; k < std::min(first + 4, log.Plays.size()); ++k) {
      trick.Cards[log.Plays[k].PlayedBy] = log.Plays[k].Played;
      trick.Points += CardPoints(log.Plays[k].Played);
    }
    if (first + 4 < log.Plays.size())
      trick.Taker = log.Plays[first + 4].PlayedBy;
    else if (first + 4 == log.Plays.size() && screen.LastTrick.Cards == trick.Cards)
      trick.Taker = screen.LastTrick.Taker;
    tricks.push_back(trick);
  }
  const ResultTexts words(texts);
  const auto name = [this](int seat) { return Q(table->Strings()[seat - 1]); };
  DealPanelTexts shown;
  shown.Title = Text(kTextWholeDeal);
  shown.Empty = Text(kTextNoTrickYet);
  shown.Close = Text(kTextWholeDealClose);
  // A deal continued from a saved game: its record begins at a later trick.
  shown.TrickNumber = [this, before = log.FirstTrick() - 1](int number) {
    return Text(kTextTrickNumber).replace(QStringLiteral("%1"), QString::number(before + number));
  };
  shown.LedBy = [this, name](int seat) {
    return Text(kTextLedBy).replace(QStringLiteral("%1"), name(seat));
  };
  shown.TakenBy = [words, name, this](int seat, int points) {
    return Q(FillText(words.Text(kTextTakenBy), {name(seat).toStdString(), words.Points(points)}));
  };
  panel->Show(tricks, shown);
}

// Quick pace: the result over the table instead of a message window; the table waits
// for a key or a click as it would for the message to close.
void PlayForm::ShowResultOnTable(const DealResultMessage& message) {
  DialogOverTable over(*this);
  ShowWholeDeal(false);
  QStringList lines;
  for (const auto& line : message.Details) lines << Q(line);
  resultReview = message.Review;
  QEventLoop waiting;
  const auto goOn = connect(DealResult, &ResultPanel::GoOn, &waiting, &QEventLoop::quit);
  DealResult->Start(Q(message.Line1), lines, Text(kTextAnyKeyGoesOn));
  if (!isActiveWindow()) activateWindow();
  waiting.exec();
  disconnect(goOn);
  DealResult->hide();
  resultReview = false;
}

void PlayForm::SettleMotion() {
  if (motion) motion->Settle();
}

bool PlayForm::Moving() const {
  return motion && motion->Moving();
}

// The turn mark, the names on the portraits, the score in numbers, the keys' selection.
void PlayForm::ShowMarks() {
  const TableScreen& screen = table->Screen();
  const Seat turn = table->TurnSeat();
  for (int seat = 1; seat <= 3; ++seat) {
    NamePlates[seat]->SetName(Q(table->Strings()[seat - 1]));
    PlayerImages[seat]->SetFrame(turn == seat ? kTurnColour : QColor());
  }
  HandFrame->setVisible(turn == kHumanSeat);
  Penalty13->SetCaption(QString::number(screen.Penalty13));
  Penalty24->SetCaption(QString::number(screen.Penalty24));
  const bool humanTurn = !table->Closed() && table->State().InputLocked == 0;
  if (!humanTurn || selectedSlot > table->State().CardsLeft) selectedSlot = 0;
  for (int slot = 1; slot <= 8; ++slot) {
    if (slot == selectedSlot)
      MoveTo(Images[slot],
             QPoint(screen.Images[slot].Left, TableScreen::kHandTop - kSelectionLift));
    Images[slot]->setToolTip(screen.Images[slot].Marked ? Q(table->BlockReason(slot)) : QString());
  }
  if (!screen.Notice.empty() && Q(screen.Notice) != shownNotice && !screen.LastTrickShown)
    noticeTimer->start();
  shownNotice = Q(screen.Notice);
}

// The hint belongs to one turn of the human: when the turn has passed (he played, a
// dialog took over, the table closed) it is cancelled and forgotten.
void PlayForm::ShowHint() {
  const bool humanTurn = !table->Closed() && table->State().InputLocked == 0;
  if (!humanTurn) {
    hints->Cancel();
    hintCard = kNoCard;
    hintText.clear();
    hintCardsWanted = false;
    if (HintCardsPanel->isVisible()) HintCardsPanel->hide();
    if (table->Closed()) hintWanted = false;
  } else if (hintWanted) {
    hintWanted = false;
    return AskHint();  // shows the hint's note itself
  }
  const std::string& notice = table->Screen().Notice;
  if (!notice.empty())
    StatusBar1->SetNote(Q(notice), kNoticeColour);
  else if (!soundNote.isEmpty())
    StatusBar1->SetNote(soundNote, kHintColour);
  else
    StatusBar1->SetNote(
        humanTurn ? (hintText.isEmpty() ? Text(kTextHintKey) : hintText) : QString(), kHintColour);
  for (int slot = 1; slot <= 8; ++slot) {
    const bool hinted = hintCard != kNoCard && table->Screen().Images[slot].Picture == hintCard &&
                        slot <= table->State().CardsLeft;
    Images[slot]->SetFrame(slot == selectedSlot ? kSelectionFrame : hinted ? kHintFrame : QColor());
  }
}

// An H pressed a moment before the turn is the human's (the last computer card or the
// trick's clearing under way) is kept for that turn, not lost to the race between the
// key and the table's timers.
void PlayForm::AskHint() {
  if (table->Closed()) return;
  if (table->State().InputLocked != 0) {
    hintWanted = true;
    return;
  }
  if (hints->Running() || hintCard != kNoCard) return;
  hintText = Text(kTextHintThinking);
  hints->Start(HumanViewOf(table->Log()), QRandomGenerator::global()->generate(), hintBudget);
  ShowHint();
}

void PlayForm::HintReady(const Hint& hint) {
  const bool wantedCards = hintCardsWanted;
  hintCardsWanted = false;
  if (table->Closed() || table->State().InputLocked != 0 || hint.Best == kNoCard) {
    hintText.clear();
  } else {
    hintCard = hint.Best;
    shownHint = hint;
    const ResultTexts words(texts);
    hintText = Q(FillText(words.Text(kTextHintBestIn),
                          {words.CardName(hint.Best), std::to_string(std::lround(hint.Expected)),
                           std::to_string(hint.BestIn), words.Deals(hint.Deals)}));
    if (wantedCards) ShowHintCards(true);
    // The hinted card becomes the selection: Enter plays it.
    for (int slot = 1; slot <= table->State().CardsLeft; ++slot)
      if (table->Screen().Images[slot].Picture == hintCard) return Select(slot);
  }
  ShowHint();
}

void PlayForm::ShowHintCards(bool open) {
  if (!open) {
    hintCardsWanted = false;
    HintCardsPanel->hide();
    return;
  }
  if (hintCard == kNoCard) {
    if (table->Closed()) return;
    hintCardsWanted = true;
    return AskHint();
  }
  std::vector<HintPanelCard> cards;
  for (Card card = 1; card <= kDeckSize; ++card) {
    if (!IsLegalCard(table->State(), card)) continue;
    cards.push_back({card, shownHint.Known[card], card == hintCard});
  }
  const ResultTexts words(texts);
  HintCardsPanel->Show(
      cards, Q(FillText(words.Text(kTextHintPanelTitle), {std::to_string(shownHint.Deals)})),
      Text(kTextHintPanelClose));
  HintCardsPanel->raise();
  HintCardsPanel->show();
}

bool PlayForm::ShowReview(QWidget* parent) {
  if (reviewing) return false;  // F2 again while the review is worked out
  reviewing = true;
  MessageDetails details;
  details.Lines = ReviewLines();
  details.Lines << Text(kTextReviewDealKey);
  details.BesideKey = Qt::Key_T;
  details.Beside = [this](QWidget* dialog) { return NewWholeDealPanel(dialog); };
  reviewing = false;
  QWidget& owner = parent ? *parent : *this;
  bool playedAgain = false;
  // A deal continued from a saved game cannot be dealt again nor written from its start.
  if (lastReview.Available && !lastReview.Continued) {
    details.Lines << Text(kTextReviewKeys);
    details.MoreKeys.emplace_back(Qt::Key_F3, [this, &playedAgain] {
      QWidget* const review = QApplication::activeModalWidget();
      playedAgain = PlayDealAgain();
      if (playedAgain && review) review->close();
    });
    details.MoreKeys.emplace_back(Qt::Key_F4, [this] { SaveDeals(false); });
    details.MoreKeys.emplace_back(Qt::Key_F5, [this] { SaveDeals(true); });
  }
  DialogOverTable over(owner);
  orv::ShowMessageDialog(&owner, texts, random, Text(kTextReviewTitle), details);
  return playedAgain;
}

MatchOutcome PlayForm::PlayModally(const ResourceModule& pictures, Random& random,
                                   const MatchSetup& setup) {
  PlayForm table(pictures, random, setup);
  table.setWindowTitle(QString::fromStdString(setup.Caption));
  for (Seat seat = 1; seat <= 3; ++seat)
    table.Table().ShowPlayerPicture(seat, setup.SeatPlayers[seat]);
  table.ShowScreen();
  table.exec();
  ShowPointer();
  return table.Outcome();
}

bool PlayForm::PlayDealAgain() {
  const DealLog& log = table->Log();
  if (!log.FromStart) return false;
  MatchSetup setup = table->Setup();
  setup.SavedRecord.reset();
  setup.Replay = {log};
  setup.SeatPlayers = table->Outcome().SeatPlayers;  // a continued game's own
  setup.Caption = Text(kTextReplayCaption).toStdString();
  setup.Window = Outcome().Window;
  PlayModally(pictures, random, setup);
  return true;
}

void PlayForm::SaveDeals(bool wholeMatch) {
  if (!wholeMatch && !table->Log().FromStart) return;  // its start is unknown
  std::vector<DealFileEntry> deals;
  const std::vector<DealLog>& played = table->PlayedDeals();
  std::vector<std::size_t> unsolved;  // the deals whose best play is yet to be found
  for (std::size_t i = 0; i < played.size(); ++i) {
    const bool current = i + 1 == played.size();
    if (!wholeMatch && !current) continue;
    DealFileEntry deal;
    deal.Date = matchDate.toStdString();
    for (Seat seat = 1; seat <= kSeats; ++seat) deal.Names[seat] = table->Strings()[seat - 1];
    deal.Number = int(i) + 1;
    deal.Log = played[i];
    // The review shown last is of this deal unless the deal on the table was continued
    // from a saved game (it is then none of the deals played from their start).
    if (current && lastReview.Available && !lastReview.Continued)
      deal.BestPlay24 = lastReview.BestFromStart;
    else
      unsolved.push_back(deals.size());
    deals.push_back(std::move(deal));
  }
  if (deals.empty()) return;
  // A deal's best play takes up to some tens of milliseconds to solve, and a match may
  // have dozens of deals.
  if (!unsolved.empty()) {
    RunOffTheGuiThread([&deals, &unsolved] {
      const auto solver = std::make_unique<Solver>();  // too large for a thread's stack
      for (std::size_t index : unsolved) {
        DealFileEntry& deal = deals[index];
        const SolverPosition start = PositionAfter(deal.Log, 0);
        if (!IsSolvable(start)) continue;
        solver->Clear();
        const int best = solver->SolveBest(start);
        deal.BestPlay24 = IsTeam13(start.leader) ? kDeckPoints - best : best;
      }
    });
  }
  QWidget* const over = QApplication::activeModalWidget();
  const QString suggested =
      QStringLiteral("orvanel-%1-%2%3")
          .arg(QString(matchDate).replace(QLatin1Char('.'), QLatin1Char('-')),
               wholeMatch ? QStringLiteral("match") : QString::number(deals.front().Number),
               QString::fromUtf8(kDealFileExtension.data(), int(kDealFileExtension.size())));
  QString path = ChooseFile(over, FileChoice::Save,
                            Text(wholeMatch ? kTextSaveMatchTitle : kTextSaveDealTitle),
                            Text(kTextDealFiles), suggested);
  if (path.isEmpty()) return;
  if (QFileInfo(path).suffix().isEmpty())
    path += QString::fromUtf8(kDealFileExtension.data(), int(kDealFileExtension.size()));
  const std::string text = WriteDealFile(deals);
  QSaveFile file(path);
  const bool saved = file.open(QIODevice::WriteOnly) &&
                     file.write(text.data(), qint64(text.size())) == qint64(text.size()) &&
                     file.commit();
  const ResultTexts words(texts);
  const QString line =
      saved
          ? Q(FillText(words.Text(kTextFileSaved), {QDir::toNativeSeparators(path).toStdString()}))
          : Q(FillText(words.Text(kTextFileNotWritten), {file.errorString().toStdString()}));
  DialogOverTable dialog(over ? *over : *this);
  orv::ShowMessageDialog(over ? over : this, texts, random, line, QString());
}

void PlayForm::RunOffTheGuiThread(const std::function<void()>& work) {
  QEventLoop waiting;
  QTimer slow;
  slow.setSingleShot(true);
  connect(&slow, &QTimer::timeout, this,
          [this] { StatusBar1->SetNote(Text(kTextWorking), kHintColour); });
  slow.start(kReviewNoteDelayMs);
  std::exception_ptr failure;
  std::thread worker;
  try {
    worker = std::thread([&] {
      try {
        work();
      } catch (...) {
        failure = std::current_exception();
      }
      QMetaObject::invokeMethod(&waiting, &QEventLoop::quit, Qt::QueuedConnection);
    });
  } catch (const std::system_error&) {
    work();  // no thread to be had: here, then
  }
  if (worker.joinable()) {
    waiting.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
  }
  slow.stop();
  ShowHint();  // the status bar's note as before
  if (failure) std::rethrow_exception(failure);
}

// The review solves the deal again from each of the human's cards.
DealReview PlayForm::ReviewOffTheGuiThread() {
  if (!reviewer) reviewer = std::make_unique<Advisor>();
  const DealLog log = table->Log();
  DealReview review;
  RunOffTheGuiThread([this, &log, &review] {
    try {
      const HintBudget grading = ReviewHintBudget();
      review = reviewer->Review(log, &grading);
    } catch (...) {
      review = DealReview();  // not available
    }
  });
  return review;
}

QStringList PlayForm::ReviewLines() {
  const DealReview review = ReviewOffTheGuiThread();
  const ResultTexts words(texts);
  QStringList lines;
  auto add = [&](int id, std::initializer_list<std::string> args) {
    lines << Q(FillText(words.Text(id), args));
  };
  lastReview = review;
  if (!review.Available) {
    add(kTextReviewUnavailable, {});
  } else {
    if (review.Continued)
      add(kTextReviewContinuedBest,
          {std::to_string(review.FirstTrick), std::to_string(review.BestFromStart)});
    else
      add(kTextReviewBest, {std::to_string(review.BestFromStart)});
    add(kTextReviewTaken, {std::to_string(review.Taken)});
    if (review.Mistake)
      add(review.Unlucky ? kTextReviewUnlucky : kTextReviewMistake,
          {std::to_string(review.Trick), words.CardName(review.Played), words.Points(review.Lost),
           words.CardName(review.Better)});
    else
      add(kTextReviewNoMistake, {});
    if (review.KnownMistake)
      add(kTextReviewKnownMistake,
          {std::to_string(review.KnownTrick), words.CardName(review.KnownPlayed),
           words.Points(int(std::lround(review.KnownLost))), words.CardName(review.KnownBetter)});
    else if (review.Graded)
      add(kTextReviewKnownNoMistake, {});
  }
  return lines;
}

void PlayForm::Activate() {
  Guarded(this, [this] {
    table->FormActivate();
    ShowScreen();
  });
}

// The system's sound output is readied only once the table has been painted, so opening
// the table waits for none of it.
void PlayForm::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  if (soundsPrepared || !sounds) return;
  soundsPrepared = true;
  QTimer::singleShot(0, this, [this] { sounds->Prepare(); });
}

void PlayForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (activationQueued) return;
  activationQueued = true;
  // The deal may open dialogs; let the table appear first.
  QTimer::singleShot(0, this, [this] { Activate(); });
}

void PlayForm::ImageClick(int slot) {
  if (table->Screen().Images[slot].Marked) {
    if (!table->Closed() && table->State().InputLocked == 0) AskSound(Sound::Blocked);
    Guarded(this, [this, slot] {
      table->ExplainBlocked(slot);
      ShowScreen();
    });
    return;
  }
  Guarded(this, [this, slot] {
    table->ImageClick(slot);
    ShowScreen();
  });
}

void PlayForm::keyPressEvent(QKeyEvent* event) {
  // The result on the table takes every key: F2 its review, T the whole deal just
  // played (T or Esc back), any other goes on.
  if (DealResult->isVisible()) {
    event->accept();
    const int key = event->key();
    if (WholeDeal->isVisible()) {
      if (key == Qt::Key_T || key == Qt::Key_Escape) ShowWholeDeal(false);
    } else if (key == Qt::Key_T) {
      ShowWholeDeal(true);
    } else if (key == Qt::Key_F2 && resultReview) {
      if (ShowReview(this)) DealResult->Press();
    } else if (!event->isAutoRepeat()) {
      DealResult->Press();
    }
    return;
  }
  // Any key closes the hint's cards.
  if (HintCardsPanel->isVisible()) {
    event->accept();
    ShowHintCards(false);
    return;
  }
  // Esc closes the whole deal before it leaves the table.
  if (event->key() == Qt::Key_Escape && WholeDeal->isVisible()) {
    event->accept();
    ShowWholeDeal(false);
    return;
  }
  PlayKey key;
  switch (event->key()) {
    case Qt::Key_Escape:
      key = PlayKey::Escape;
      break;
    case Qt::Key_F12:
      key = PlayKey::F12;
      break;
    case Qt::Key_F1:
      key = PlayKey::F1;
      break;
    default:
      if (HandleTableKey(event->key())) {
        event->accept();
        ShowScreen();
      } else {
        event->ignore();
      }
      return;
  }
  event->accept();
  Guarded(this, [this, key] {
    table->KeyDown(key);
    ShowScreen();
  });
}

void PlayForm::closeEvent(QCloseEvent* event) {
  if (DealResult->isVisible() && !closeAllowed) {
    event->ignore();  // as while the result's message is open
    return;
  }
  bool allow = closeAllowed;
  if (!allow) {
    Guarded(this, [this, &allow] { allow = table->CloseQuery() == CloseAnswer::Allow; });
    // How to leave the table matters more now than the hint, whose note could take the
    // panel's whole width; H brings it back.
    if (!allow && !hintText.isEmpty()) {
      hints->Cancel();
      hintCard = kNoCard;
      hintText.clear();
    }
    ShowScreen();
  }
  if (allow) {
    QDialog::closeEvent(event);
  } else {
    event->ignore();
  }
}

}  // namespace orv
