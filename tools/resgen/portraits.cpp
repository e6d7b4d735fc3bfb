// The cast of computer players and how one portrait is put together. Each entry of
// `kCast` follows the same line of resources/roster.tsv: keep the two in step when a
// character changes.
#include "portraits.h"

#include <array>

#include "portraits_parts.h"
#include "rules/picture_sizes.h"

namespace orv::portraits {

namespace {

// Skin tones used by more than one character.
const QColor kFair(245, 218, 200);
const QColor kLight(240, 205, 180);
const QColor kWarm(232, 190, 158);
const QColor kRuddy(232, 182, 150);
const QColor kWeathered(218, 168, 132);

// Eye colours.
const QColor kBlue(70, 125, 185);
const QColor kGrey(105, 120, 130);
const QColor kBrown(105, 70, 40);
const QColor kGreen(80, 130, 80);
const QColor kHazel(130, 100, 50);

const std::array<Look, 25> kCast = {{
    // 1 Captain Gorbunov: peaked cap, white beard, pipe, by the sea.
    {kRuddy, QColor(238, 236, 230), kBlue, QColor(30, 45, 90), QColor(20, 20, 30), QColor(),
     Hair::Crop, Hat::Captain, Beard::Full, Glasses::None, Outfit::SeaJacket, Scene::Harbour,
     kPipe | kWrinkles | kRosy | kBushyBrows, 31, 17, 108, 4.8, 8},
    // 2 Granny Zina: red flowered headscarf, knitted shawl, round glasses.
    {kFair, QColor(205, 205, 205), kBrown, QColor(175, 150, 115), QColor(), QColor(200, 40, 50),
     Hair::Bun, Hat::Headscarf, Beard::None, Glasses::Round, Outfit::Shawl, Scene::Wallpaper,
     kRosy | kWrinkles, 29, 16, 106, 4.2, 7.5},
    // 3 Professor Lebedev: bald, grey goatee, gold round glasses, bow tie, blackboard.
    {kLight, QColor(215, 215, 210), kGrey, QColor(125, 95, 65), QColor(175, 30, 40), QColor(),
     Hair::Bald, Hat::None, Beard::Goatee, Glasses::Round, Outfit::TweedBowTie, Scene::Blackboard,
     kWrinkles | kBushyBrows, 28, 11, 110, 4.6, 7},
    // 4 Vera Pavlovna: brown bun, reading glasses, green cardigan, her ginger cat.
    {kFair, QColor(115, 72, 45), kGreen, QColor(70, 115, 90), QColor(235, 205, 130), QColor(),
     Hair::Bun, Hat::None, Beard::None, Glasses::HalfMoon, Outfit::Cardigan, Scene::Library,
     kCat | kLashes | kStudEarrings, 27, 12, 106, 3.6, 7},
    // 5 Dasha the Student: blonde ponytail, freckles, striped sweater, autumn park.
    {kFair, QColor(225, 185, 105), kBlue, QColor(245, 243, 235), QColor(60, 115, 200), QColor(),
     Hair::Ponytail, Hat::None, Beard::None, Glasses::None, Outfit::StripedSweater, Scene::Park,
     kFreckles | kLashes | kRosy, 27, 12, 105, 3.2, 7},
    // 6 Grandmaster Shakhov: black side-parted hair, dark suit, chessboard.
    {kLight, QColor(38, 34, 34), kBrown, QColor(48, 50, 58), QColor(125, 25, 35), QColor(),
     Hair::SidePart, Hat::None, Beard::None, Glasses::None, Outfit::DarkSuit, Scene::Chessboard,
     kMole, 27, 10, 110, 5, 7},
    // 7 Semyonych the Baker: tall white hat, round face, moustache, bread shelves.
    {kRuddy, QColor(150, 105, 65), kHazel, QColor(248, 246, 240), QColor(205, 50, 50), QColor(),
     Hair::Crop, Hat::Chef, Beard::Moustache, Glasses::None, Outfit::BakerApron, Scene::Bakery,
     kRosy | kFlour, 34, 23, 109, 5.8, 9},
    // 8 Doctor Sokolova: black bob, white coat, stethoscope, clinic.
    {kLight, QColor(40, 32, 32), kBrown, QColor(246, 248, 250), QColor(110, 165, 205), QColor(),
     Hair::Bob, Hat::None, Beard::None, Glasses::None, Outfit::WhiteCoat, Scene::Clinic,
     kStethoscope | kLashes | kLipstick | kStudEarrings, 27, 12, 106, 3.5, 7},
    // 9 Colonel Gromov: officer's cap, grand moustache, medals.
    {kRuddy, QColor(160, 160, 158), kGrey, QColor(95, 105, 62), QColor(), QColor(), Hair::Crop,
     Hat::Officer, Beard::Handlebar, Glasses::None, Outfit::Uniform, Scene::Study,
     kMedals | kBushyBrows | kWrinkles | kRosy, 31, 19, 110, 5.2, 8},
    // 10 Aunt Masha: red curls, hoop earrings, polka-dot blouse, market stall.
    {kFair, QColor(205, 85, 40), kGreen, QColor(230, 105, 40), QColor(250, 230, 130), QColor(),
     Hair::Curls, Hat::None, Beard::None, Glasses::None, Outfit::Blouse, Scene::Market,
     kHoopEarrings | kRosy | kLipstick | kLashes | kFreckles, 31, 18, 107, 4.2, 9},
    // 11 Grandpa Makar: fur hat, long grey beard, sheepskin, snowy village.
    {kRuddy, QColor(225, 225, 220), kBlue, QColor(140, 95, 55), QColor(235, 225, 200),
     QColor(120, 95, 75), Hair::Crop, Hat::Ushanka, Beard::Long, Glasses::None, Outfit::Sheepskin,
     Scene::Winter, kWrinkles | kRosy | kBushyBrows | kRedNose, 30, 15, 106, 5, 8},
    // 12 Liza the Ballerina: tight top bun, pink bodice, stage curtains.
    {QColor(248, 225, 210), QColor(100, 68, 45), kBlue, QColor(240, 165, 190),
     QColor(235, 120, 160), QColor(), Hair::TopBun, Hat::None, Beard::None, Glasses::None,
     Outfit::Ballet, Scene::Stage, kLashes | kRosy | kStudEarrings, 26, 10, 105, 3, 6.5},
    // 13 Vetrov the Poet: long wavy hair, black beret, red scarf, moonlit roofs.
    {kLight, QColor(85, 58, 42), kHazel, QColor(38, 38, 44), QColor(190, 35, 40),
     QColor(35, 35, 40), Hair::Long, Hat::Beret, Beard::Goatee, Glasses::None, Outfit::PoetCoat,
     Scene::NightSky, kScarf, 27, 11, 109, 4.6, 7},
    // 14 Gosha the Cabbie: flat cap, stubble, leather jacket, city at dusk.
    {kWarm, QColor(50, 40, 35), kBrown, QColor(95, 58, 38), QColor(210, 210, 205),
     QColor(105, 100, 95), Hair::Crop, Hat::FlatCap, Beard::Stubble, Glasses::None, Outfit::Leather,
     Scene::City, 0, 30, 19, 108, 5, 8.5},
    // 15 Olga the Painter: long black hair, blue beret, smock, easel.
    {kFair, QColor(35, 30, 35), kBrown, QColor(215, 205, 185), QColor(), QColor(50, 90, 185),
     Hair::Long, Hat::Beret, Beard::None, Glasses::None, Outfit::Smock, Scene::Studio,
     kPaint | kLashes | kLipstick | kStudEarrings, 27, 11, 106, 3.4, 7},
    // 16 Kuzmich the Angler: yellow rain hat, ginger-grey beard, misty lake.
    {kWeathered, QColor(175, 125, 80), kBlue, QColor(85, 105, 65), QColor(185, 175, 150),
     QColor(240, 200, 45), Hair::Crop, Hat::RainHat, Beard::Full, Glasses::None, Outfit::Raincoat,
     Scene::Lake, kRedNose | kWrinkles | kRosy, 31, 17, 107, 5.6, 8},
    // 17 Engineer Volkov: white hard hat, square glasses, orange vest, blueprint.
    {kWarm, QColor(110, 80, 55), kGrey, QColor(70, 100, 150), QColor(245, 125, 35),
     QColor(245, 245, 240), Hair::Crop, Hat::HardHat, Beard::None, Glasses::Square,
     Outfit::WorkVest, Scene::Blueprint, kPencil, 29, 17, 108, 4.6, 8},
    // 18 Nina the Teacher: auburn bob, glasses, brooch, classroom.
    {kLight, QColor(125, 55, 40), kGreen, QColor(45, 55, 95), QColor(180, 40, 65), QColor(),
     Hair::Bob, Hat::None, Beard::None, Glasses::Square, Outfit::TeacherBlouse, Scene::Classroom,
     kLipstick | kLashes | kMole, 27, 12, 107, 3.6, 7},
    // 19 Cosmonaut Orlov: flight cap with earphones, orange suit, Earth below.
    {kLight, QColor(120, 85, 55), kBlue, QColor(235, 120, 40), QColor(), QColor(), Hair::Crop,
     Hat::FlightCap, Beard::None, Glasses::None, Outfit::FlightSuit, Scene::Space, kRosy, 29, 15,
     108, 4.4, 8.5},
    // 20 Madame Rozanova: silver hair, feathered hat, pearls, fur stole, damask.
    {QColor(246, 222, 208), QColor(215, 215, 225), kGrey, QColor(95, 35, 85), QColor(245, 242, 238),
     QColor(110, 45, 120), Hair::Bun, Hat::FeatherHat, Beard::None, Glasses::None,
     Outfit::VelvetDress, Scene::Damask, kPearls | kLipstick | kLashes | kWrinkles | kStudEarrings,
     27, 12, 108, 3.8, 7},
    // 21 Postman Zaitsev: blue cap, sandy moustache, mail bag, birches.
    {kWarm, QColor(185, 140, 90), kHazel, QColor(45, 75, 140), QColor(), QColor(), Hair::Crop,
     Hat::PostCap, Beard::Moustache, Glasses::None, Outfit::PostUniform, Scene::Countryside,
     kMailBag | kRosy | kFreckles, 29, 14, 108, 4.6, 8},
    // 22 Goalie Snegirev: red helmet, red jersey, ice rink.
    {kFair, QColor(215, 175, 95), kBlue, QColor(200, 30, 38), QColor(40, 70, 160),
     QColor(200, 30, 38), Hair::Messy, Hat::HockeyHelmet, Beard::None, Glasses::None,
     Outfit::Jersey, Scene::IceRink, kRosy, 29, 16, 107, 4.2, 8},
    // 23 Isolda the Singer: a crown of dark red curls, emerald gown, opera house.
    {kLight, QColor(120, 40, 30), kBrown, QColor(20, 115, 85), QColor(), QColor(), Hair::Curls,
     Hat::None, Beard::None, Glasses::None, Outfit::Gown, Scene::Opera,
     kNecklace | kLipstick | kLashes | kHoopEarrings, 30, 16, 107, 3.8, 8.5},
    // 24 Stepanych the Miner: helmet with a lamp, stubble, soot, a mine shaft.
    {kWarm, QColor(70, 65, 60), kBrown, QColor(60, 65, 75), QColor(), QColor(), Hair::Crop,
     Hat::MinerHelmet, Beard::Stubble, Glasses::None, Outfit::MinerJacket, Scene::Mine,
     kSoot | kBushyBrows, 31, 20, 109, 5.2, 8.5},
    // 25 Inspector Sherstnev: checked cap, trench coat, magnifying glass, foggy street.
    {kLight, QColor(95, 72, 50), kGrey, QColor(190, 160, 110), QColor(95, 30, 30),
     QColor(150, 115, 75), Hair::Crop, Hat::CheckedCap, Beard::None, Glasses::None,
     Outfit::TrenchCoat, Scene::FoggyStreet, kMagnifier, 27, 9, 110, 5.6, 7},
}};

void Paint(QPainter& p, const Look& look, Mood mood, int player) {
  const Head head = MakeHead(look);
  Sprinkle scene(static_cast<std::uint32_t>(player));
  DrawScene(p, look, scene);
  DrawBackLight(p, head);
  Sprinkle hair(static_cast<std::uint32_t>(player) + 100);
  DrawBackHair(p, look, head, hair);
  DrawNeck(p, look, head);
  DrawBody(p, look, head);
  DrawHead(p, look, head);
  DrawFace(p, look, head, mood);
  Sprinkle beard(static_cast<std::uint32_t>(player) + 200);
  DrawBeard(p, look, head, beard);
  DrawMouth(p, look, head, mood);
  DrawMoustache(p, look, head, beard);
  DrawFrontHair(p, look, head, hair);
  Sprinkle hat(static_cast<std::uint32_t>(player) + 300);
  DrawHat(p, look, head, hat);
  DrawGlasses(p, look, head);
  DrawAccessories(p, look, head, mood);
  DrawMoodMarks(p, head, mood);
  DrawFrame(p);
}

}  // namespace

}  // namespace orv::portraits

QImage DrawPortrait(int player, int variant) {
  QImage image(orv::kPlayerWidth, orv::kPlayerHeight, QImage::Format_RGB32);
  image.fill(QColor(128, 128, 128));
  if (player < 1 || player > 25 || variant < 1 || variant > 3) return image;
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  using namespace orv::portraits;
  Paint(p, kCast[static_cast<std::size_t>(player - 1)], static_cast<Mood>(variant), player);
  return image;
}
