// The pieces a portrait is drawn from: who the player is (a `Look`), where the face
// sits in the frame (a `Head`), and one drawing function per layer. Layers are painted
// back to front: scene, back hair, body, head, face, beard, front hair, hat, glasses,
// accessories, mood marks, frame.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <cstdint>
#include <numbers>

namespace orv::portraits {

inline constexpr double kPi = std::numbers::pi;

enum class Mood { Content = 1, Pleased = 2, Worried = 3 };

enum class Hair { Bald, Crop, SidePart, Bun, TopBun, Ponytail, Long, Curls, Bob, Messy };
enum class Hat {
  None,
  Captain,
  Headscarf,
  Chef,
  Officer,
  Ushanka,
  Beret,
  FlatCap,
  RainHat,
  HardHat,
  FeatherHat,
  PostCap,
  HockeyHelmet,
  MinerHelmet,
  CheckedCap,
  FlightCap
};
enum class Beard { None, Full, Long, Stubble, Moustache, Handlebar, Goatee };
enum class Glasses { None, Round, Square, HalfMoon };
enum class Outfit {
  SeaJacket,
  Shawl,
  TweedBowTie,
  Cardigan,
  StripedSweater,
  DarkSuit,
  BakerApron,
  WhiteCoat,
  Uniform,
  Blouse,
  Sheepskin,
  Ballet,
  PoetCoat,
  Leather,
  Smock,
  Raincoat,
  WorkVest,
  TeacherBlouse,
  FlightSuit,
  VelvetDress,
  PostUniform,
  Jersey,
  Gown,
  MinerJacket,
  TrenchCoat
};
enum class Scene {
  Harbour,
  Wallpaper,
  Blackboard,
  Library,
  Park,
  Chessboard,
  Bakery,
  Clinic,
  Study,
  Market,
  Winter,
  Stage,
  NightSky,
  City,
  Studio,
  Lake,
  Blueprint,
  Classroom,
  Space,
  Damask,
  Countryside,
  IceRink,
  Opera,
  Mine,
  FoggyStreet
};

// Small touches a character carries, as bits of `Look::extras`.
enum Extra : unsigned {
  kPipe = 1u << 0,
  kHoopEarrings = 1u << 1,
  kPearls = 1u << 2,
  kStethoscope = 1u << 3,
  kCat = 1u << 4,
  kPencil = 1u << 5,
  kFlour = 1u << 6,
  kPaint = 1u << 7,
  kSoot = 1u << 8,
  kMedals = 1u << 9,
  kFreckles = 1u << 10,
  kNecklace = 1u << 11,
  kRosy = 1u << 12,
  kLipstick = 1u << 13,
  kLashes = 1u << 14,
  kWrinkles = 1u << 15,
  kRedNose = 1u << 16,
  kScarf = 1u << 17,
  kMole = 1u << 18,
  kStudEarrings = 1u << 19,
  kMagnifier = 1u << 20,
  kBushyBrows = 1u << 21,
  kMailBag = 1u << 22
};

struct Look {
  QColor skin;
  QColor hairColour;
  QColor eyeColour;
  QColor clothes;  // the main colour of the outfit
  QColor accent;   // its second colour: tie, scarf, band, trim
  QColor hatColour;
  Hair hair;
  Hat hat;
  Beard beard;
  Glasses glasses;
  Outfit outfit;
  Scene scene;
  unsigned extras;
  double halfWidth;   // half the width of the face, about 26..33
  double jaw;         // half width of the chin curve: small = pointed, large = square
  double chin;        // y of the chin, about 104..112
  double noseSize;    // half width of the nose tip
  double mouthWidth;  // half width of the mouth
};

// The face's place in the 200 x 150 frame, worked out once from the `Look`.
struct Head {
  double cx = 100;
  double top = 34;
  double eyeY = 70;
  double chin = 108;
  double halfWidth = 29;
  double jaw = 14;
  double eyeSpread = 12;
  double noseY = 0;
  double mouthY = 0;
  double mouthWidth = 8;
  double noseSize = 4;

  QPainterPath Outline() const;
};

Head MakeHead(const Look& look);

// A deterministic generator for the little variations (book spines, stars, curls),
// seeded by the player number so a picture never changes from one build to the next.
class Sprinkle {
 public:
  explicit Sprinkle(std::uint32_t seed) : state(seed * 2654435761u + 12345u) {}
  double Next() {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / 16777216.0;
  }
  double Range(double low, double high) { return low + (high - low) * Next(); }

 private:
  std::uint32_t state;
};

// portraits_scene.cpp
void DrawScene(QPainter& p, const Look& look, Sprinkle& sprinkle);
void DrawBody(QPainter& p, const Look& look, const Head& head);
void DrawBackLight(QPainter& p, const Head& head);
void DrawFrame(QPainter& p);
void DrawAccessories(QPainter& p, const Look& look, const Head& head, Mood mood);

// portraits_face.cpp
void DrawNeck(QPainter& p, const Look& look, const Head& head);
void DrawHead(QPainter& p, const Look& look, const Head& head);
void DrawFace(QPainter& p, const Look& look, const Head& head, Mood mood);
void DrawBeard(QPainter& p, const Look& look, const Head& head, Sprinkle& sprinkle);
void DrawMouth(QPainter& p, const Look& look, const Head& head, Mood mood);
void DrawMoustache(QPainter& p, const Look& look, const Head& head, Sprinkle& sprinkle);
void DrawGlasses(QPainter& p, const Look& look, const Head& head);
void DrawMoodMarks(QPainter& p, const Head& head, Mood mood);

// portraits_hair.cpp
void DrawBackHair(QPainter& p, const Look& look, const Head& head, Sprinkle& sprinkle);
void DrawFrontHair(QPainter& p, const Look& look, const Head& head, Sprinkle& sprinkle);
void DrawHat(QPainter& p, const Look& look, const Head& head, Sprinkle& sprinkle);

inline QPen Line(const QColor& colour, double width) {
  QPen pen(colour, width);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

inline QColor WithAlpha(QColor colour, int alpha) {
  colour.setAlpha(alpha);
  return colour;
}

inline bool Has(const Look& look, Extra extra) {
  return (look.extras & extra) != 0;
}

}  // namespace orv::portraits
