#include "table/play_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFrame>
#include <QKeyEvent>
#include <QRandomGenerator>
#include <QTimer>
#include <cmath>
#include <system_error>
#include <thread>

#include "advice/advisor.h"
#include "match/result_texts.h"
#include "module/resource_module.h"
#include "table/card_dialog.h"
#include "table/card_image.h"
#include "table/hint_runner.h"
#include "table/qt_timer.h"
#include "table/status_bar.h"
#include "table/table_marks.h"
#include "widgets/es_label.h"
#include "widgets/guarded.h"
#include "widgets/help_hook.h"
#include "widgets/message_form.h"
#include "widgets/window_look.h"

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

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

// A modal dialog over the table (or over another of its dialogs). It needs the pointer
// even while the computer seats have it hidden; when it closes, its owner is made the
// active window again, so the next key reaches it. Windows does not always give the activation back
// to the owner of a closed dialog (Wine without a window manager never does), and keys then reach
// nobody.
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
    if (modalSteps) return modalSteps->ShowDealResult(message);
    DialogOverTable over(form);
    MessageDetails details;
    for (const auto& line : message.Details) details.Lines << Q(line);
    if (message.Review) {
      details.Key = Qt::Key_F2;
      details.Action = [this] { form.ShowReview(QApplication::activeModalWidget()); };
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

PlayForm::PlayForm(const ResourceModule& pictures, Random& random, MatchSetup setup, Ports ports)
    : QDialog(nullptr),
      texts(setup.Texts),
      pictures(pictures),
      random(random),
      colours(setup.Settings.FourColourDeck ? CardColours::Four : CardColours::Two) {
  setObjectName(QStringLiteral("PlayForm"));
  // No owner window: the table must stay on screen while the options screen is minimised.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setWindowModality(Qt::ApplicationModal);
  SetUpFixedWindow(this, InsideOf(TableScreen::kWindowWidth, TableScreen::kWindowHeight));
  setFocusPolicy(Qt::StrongFocus);
  CreateControls();
  auto own = [this](Timer* given, std::unique_ptr<Timer>& owned) -> Timer& {
    if (given) return *given;
    owned = std::make_unique<QtTimer>(this);
    return *owned;
  };
  TableTimers timers{own(ports.Timer1, ownTimer1), own(ports.ClearTimer, ownClearTimer),
                     own(ports.NewGameTimer, ownNewGameTimer)};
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
  noticeTimer = new QTimer(this);
  noticeTimer->setSingleShot(true);
  noticeTimer->setInterval(kNoticeMs);
  connect(noticeTimer, &QTimer::timeout, this,
          [this] { Guarded(this, [this] { table->ClearNotice(); }); });
}

QPixmap PlayForm::CardPicture(int number) {
  auto found = cardCache.constFind(number);
  if (found != cardCache.constEnd()) return *found;
  // The setting can't change while the table is open, so the cache holds one deck.
  QPixmap pixmap = pictures.CardPixmap(number, devicePixelRatioF(), colours);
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
  image->move(card.Left, TableScreen::kScoreTop);
  image->SetPicture(CardPicture(card.Picture));
}

void PlayForm::ShowScreen() {
  const TableScreen& screen = table->Screen();
  for (int slot = 1; slot <= 8; ++slot) {
    const HandImage& shown = screen.Images[slot];
    CardImage* image = Images[slot];
    image->move(shown.Left, TableScreen::kHandTop);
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
      Images[slot]->move(screen.Images[slot].Left, TableScreen::kHandTop - kSelectionLift);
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
  }
  const std::string& notice = table->Screen().Notice;
  if (!notice.empty())
    StatusBar1->SetNote(Q(notice), kNoticeColour);
  else
    StatusBar1->SetNote(
        humanTurn ? (hintText.isEmpty() ? Text(kTextHintKey) : hintText) : QString(), kHintColour);
  for (int slot = 1; slot <= 8; ++slot) {
    const bool hinted = hintCard != kNoCard && table->Screen().Images[slot].Picture == hintCard &&
                        slot <= table->State().CardsLeft;
    Images[slot]->SetFrame(slot == selectedSlot ? kSelectionFrame : hinted ? kHintFrame : QColor());
  }
}

void PlayForm::AskHint() {
  if (table->Closed() || table->State().InputLocked != 0) return;
  if (hints->Running() || hintCard != kNoCard) return;
  hintText = Text(kTextHintThinking);
  hints->Start(HumanViewOf(table->Log()), QRandomGenerator::global()->generate(), hintBudget);
  ShowHint();
}

void PlayForm::HintReady(const Hint& hint) {
  if (table->Closed() || table->State().InputLocked != 0 || hint.Best == kNoCard) {
    hintText.clear();
  } else {
    hintCard = hint.Best;
    const ResultTexts words(texts);
    hintText = Q(FillText(words.Text(kTextHint),
                          {words.CardName(hint.Best), std::to_string(std::lround(hint.Expected))}));
    // The hinted card becomes the selection: Enter plays it.
    for (int slot = 1; slot <= table->State().CardsLeft; ++slot)
      if (table->Screen().Images[slot].Picture == hintCard) return Select(slot);
  }
  ShowHint();
}

void PlayForm::ShowReview(QWidget* parent) {
  if (reviewing) return;  // F2 again while the review is worked out
  reviewing = true;
  MessageDetails details;
  details.Lines = ReviewLines();
  reviewing = false;
  QWidget& owner = parent ? *parent : *this;
  DialogOverTable over(owner);
  orv::ShowMessageDialog(&owner, texts, random, Text(kTextReviewTitle), details);
}

// The review solves the deal again from each of the human's cards: a worker does it while
// the table goes on painting (no input is taken meanwhile), and a note says so once it
// takes longer than a moment.
DealReview PlayForm::ReviewOffTheGuiThread() {
  if (!reviewer) reviewer = std::make_unique<Advisor>();
  const DealLog log = table->Log();
  DealReview review;
  const auto work = [this, &log, &review] {
    try {
      review = reviewer->Review(log);
    } catch (...) {
      review = DealReview();  // not available
    }
  };
  QEventLoop waiting;
  QTimer slow;
  slow.setSingleShot(true);
  connect(&slow, &QTimer::timeout, this,
          [this] { StatusBar1->SetNote(Text(kTextWorking), kHintColour); });
  slow.start(kReviewNoteDelayMs);
  std::thread worker;
  try {
    worker = std::thread([&] {
      work();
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
  return review;
}

QStringList PlayForm::ReviewLines() {
  const DealReview review = ReviewOffTheGuiThread();
  const ResultTexts words(texts);
  QStringList lines;
  auto add = [&](int id, std::initializer_list<std::string> args) {
    lines << Q(FillText(words.Text(id), args));
  };
  if (!review.Available) {
    add(kTextReviewUnavailable, {});
  } else {
    add(kTextReviewBest, {std::to_string(review.BestFromStart)});
    add(kTextReviewTaken, {std::to_string(review.Taken)});
    if (review.Mistake)
      add(kTextReviewMistake, {std::to_string(review.Trick), words.CardName(review.Played),
                               words.Points(review.Lost), words.CardName(review.Better)});
    else
      add(kTextReviewNoMistake, {});
  }
  return lines;
}

void PlayForm::Activate() {
  Guarded(this, [this] {
    table->FormActivate();
    ShowScreen();
  });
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
