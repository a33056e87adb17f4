/*
 * Paints a fixed set of small pictures from shape functions and hands them back with their names.
 * Each painter makes its own canvas, fills shapes from back to front and returns a copy of the
 * finished image, so painters share only the colours and the helpers for shading, outlining and
 * cloth. Positions and sizes are fractions of the picture's width, and y reaches only the aspect:
 * on a 128 by 96 canvas the middle lies at y 0.375. Whatever reaches past those bounds is cut off.
 */
#include "interface_pictures.h"

#include "picture_canvas.h"
#include "shapes.h"

#include <glm/gtc/constants.hpp>

#include <cmath>
#include <vector>

namespace fl::tools {
namespace {

// Red, green, blue and alpha from 0 to 1, with alpha not multiplied into the colour. Fill scales
// them to bytes, so an opaque 0.09 is stored as 23.
constexpr glm::vec4 kInk{0.09f, 0.08f, 0.06f, 1.0f};
constexpr glm::vec4 kWhite{0.97f, 0.96f, 0.92f, 1.0f};
constexpr glm::vec4 kOlive{0.33f, 0.36f, 0.19f, 1.0f};
constexpr glm::vec4 kKhaki{0.78f, 0.71f, 0.52f, 1.0f};
constexpr glm::vec4 kFieldGrey{0.42f, 0.45f, 0.42f, 1.0f};
constexpr glm::vec4 kGold{0.93f, 0.74f, 0.25f, 1.0f};
constexpr glm::vec4 kDarkGold{0.62f, 0.43f, 0.1f, 1.0f};

// Lighter at the top, as if lit from above.
std::function<glm::vec4(glm::vec2)> Lit(glm::vec4 color, float top, float bottom, float height) {
  return [=](glm::vec2 p) {
    // The shading runs over the given height, not over the shape. The lock's body passes height 1
    // but spans y 0.44 to 0.88, so its factor goes from about 0.95 to 0.79 and never reaches the
    // 1.1 and 0.75 it names.
    const float t = p.y / height;
    return glm::vec4(glm::vec3(color) * (top + (bottom - top) * t), color.a);
  };
}

// Dark edge first, so the picture reads on any background.
void FillOutlined(PictureCanvas& c, const Shape& shape, glm::vec4 color, float edge = 0.035f) {
  // The ink reaches `edge` beyond the shape, so the caller must leave that much room. Filling the
  // ink second would bury the colour.
  c.Fill(Grow(shape, edge), kInk);
  c.Fill(shape, color);
}

Image UsFlag() {
  PictureCanvas c(128, 96);
  const float h = c.aspect();
  // The cloth stops 0.03 short of the picture's border and its ink takes 0.02 of that, which
  // leaves about one clear pixel for the smoothed edge.
  const Shape cloth = RoundedBox({0.5f, h / 2}, {0.47f, h / 2 - 0.03f}, 0.03f);
  c.Fill(Grow(cloth, 0.02f), kInk);
  c.Fill(cloth, Lit(kOlive, 1.15f, 0.85f, h));
  c.Fill(Circle({0.5f, h / 2}, 0.26f), kWhite);
  // Covering the white disc with a smaller olive one leaves a white ring 0.035 wide. The star must
  // come after both.
  c.Fill(Circle({0.5f, h / 2}, 0.225f), kOlive);
  // The star reaches 0.215 up but only about 0.174 down, so its centre is set a little low to look
  // centred in the ring.
  c.Fill(Star({0.5f, h / 2 + 0.01f}, 0.215f, 0.085f), kWhite);
  return c.image();
}

Image GermanFlag() {
  PictureCanvas c(128, 96);
  const float h = c.aspect();
  const glm::vec2 mid{0.5f, h / 2};
  const Shape cloth = RoundedBox(mid, {0.47f, h / 2 - 0.03f}, 0.03f);
  c.Fill(Grow(cloth, 0.02f), kInk);
  c.Fill(cloth, Lit(kFieldGrey, 1.15f, 0.85f, h));
  // Straight-armed cross: a black cross inside a white one.
  const auto cross = [&](float arm, float width) {
    return Union(RoundedBox(mid, {arm, width}, 0.0f), RoundedBox(mid, {width, arm}, 0.0f));
  };
  // White goes first and black on top, which leaves a white border of 0.05 at the arm ends and
  // 0.045 along their sides.
  c.Fill(cross(0.27f, 0.1f), kWhite);
  c.Fill(cross(0.22f, 0.055f), kInk);
  return c.image();
}

Image ButtonFrame() {
  PictureCanvas c(256, 96);
  const float h = c.aspect();
  const Shape body = RoundedBox({0.5f, h / 2}, {0.47f, h / 2 - 0.03f}, 0.06f);
  c.Fill(Grow(body, 0.015f), kInk);
  c.Fill(body, Lit(kKhaki, 1.1f, 0.78f, h));
  // A negative Grow shrinks the body, so this line runs 0.025 inside its edge. Its alpha of 0.55
  // lets the shading below show through.
  c.Fill(Outline(Grow(body, -0.025f), 0.006f), glm::vec4(1.0f, 0.97f, 0.85f, 0.55f));
  return c.image();
}

Image Panel() {
  PictureCanvas c(256, 256);
  const Shape body = RoundedBox({0.5f, 0.5f}, {0.48f, 0.48f}, 0.06f);
  // An alpha of 0.92 keeps the panel slightly see-through. It gets no ink edge, as a larger shape
  // beneath would also darken the panel itself.
  c.Fill(body, glm::vec4(0.12f, 0.13f, 0.09f, 0.92f));
  c.Fill(Outline(Grow(body, -0.02f), 0.005f), glm::vec4(kKhaki.r, kKhaki.g, kKhaki.b, 0.8f));
  return c.image();
}

Image Pause() {
  PictureCanvas c(128, 128);
  // The bars are 0.14 apart; two ink edges of 0.035 still leave 0.07 clear between them.
  FillOutlined(c, RoundedBox({0.34f, 0.5f}, {0.09f, 0.3f}, 0.04f), kWhite);
  FillOutlined(c, RoundedBox({0.66f, 0.5f}, {0.09f, 0.3f}, 0.04f), kWhite);
  return c.image();
}

Image Money() {
  PictureCanvas c(128, 128);
  FillOutlined(c, Circle({0.5f, 0.5f}, 0.42f), kGold, 0.03f);
  c.Fill(Outline(Circle({0.5f, 0.5f}, 0.33f), 0.018f), kDarkGold);
  c.Fill(Star({0.5f, 0.515f}, 0.22f, 0.09f), kDarkGold);
  c.Fill(Capsule({0.3f, 0.22f}, {0.42f, 0.15f}, 0.03f), glm::vec4(1.0f, 0.95f, 0.75f, 0.8f));
  return c.image();
}

Image Lock() {
  PictureCanvas c(128, 128);
  // The outline of a rounded box is a closed loop. The cut removes all of it from y 0.54 to 0.86,
  // leaving an arch with two open legs.
  const Shape shackle = Subtract(Outline(RoundedBox({0.5f, 0.36f}, {0.2f, 0.22f}, 0.2f), 0.055f),
                                 RoundedBox({0.5f, 0.7f}, {0.4f, 0.16f}, 0.0f));
  FillOutlined(c, shackle, glm::vec4(0.75f, 0.76f, 0.78f, 1.0f), 0.03f);
  // The body starts at y 0.44, above the legs' ends at 0.54, so it has to be painted after the
  // shackle to hide the cut.
  const Shape body = RoundedBox({0.5f, 0.66f}, {0.32f, 0.22f}, 0.06f);
  c.Fill(Grow(body, 0.03f), kInk);
  c.Fill(body, Lit(kGold, 1.1f, 0.75f, 1.0f));
  c.Fill(Union(Circle({0.5f, 0.62f}, 0.06f), Capsule({0.5f, 0.62f}, {0.5f, 0.76f}, 0.03f)), kInk);
  return c.image();
}

// A gloved hand pointing up, for the tutorial.
Image Hand() {
  PictureCanvas c(128, 128);
  // The parts are joined into one shape before the fill, so the ink follows the whole silhouette
  // and draws no lines where they overlap.
  Shape hand = Capsule({0.45f, 0.14f}, {0.45f, 0.55f}, 0.075f);       // index finger
  hand = Union(hand, RoundedBox({0.56f, 0.7f}, {0.2f, 0.2f}, 0.1f));  // palm
  hand = Union(hand, Capsule({0.56f, 0.5f}, {0.56f, 0.58f}, 0.07f));  // knuckles
  hand = Union(hand, Capsule({0.69f, 0.52f}, {0.69f, 0.6f}, 0.065f));
  hand = Union(hand, Capsule({0.33f, 0.64f}, {0.26f, 0.52f}, 0.06f));  // thumb
  FillOutlined(c, hand, kWhite, 0.035f);
  // The joined fill shows no fingers, so thin grey strokes mark them afterwards.
  c.Fill(Capsule({0.56f, 0.44f}, {0.56f, 0.54f}, 0.008f), glm::vec4(0.55f, 0.53f, 0.5f, 1.0f));
  c.Fill(Capsule({0.69f, 0.47f}, {0.69f, 0.56f}, 0.008f), glm::vec4(0.55f, 0.53f, 0.5f, 1.0f));
  // Painted last, so it covers the palm's lower ink edge, which ends at about y 0.935.
  c.Fill(RoundedBox({0.56f, 0.93f}, {0.21f, 0.04f}, 0.02f), kKhaki);  // cuff
  return c.image();
}

// ---- flag cloths, laid on the flag model's cloth by its texture coordinates ----

constexpr glm::vec4 kClothOlive{0.48f, 0.56f, 0.27f, 1.0f};
constexpr glm::vec4 kClothGrey{0.64f, 0.68f, 0.7f, 1.0f};
constexpr glm::vec4 kClothWhite{0.95f, 0.94f, 0.9f, 1.0f};

// The side's colour with a darker hem, so the cloth's edge reads against the sky.
void PaintCloth(PictureCanvas& c, glm::vec4 color) {
  const float h = c.aspect();
  const Shape cloth = RoundedBox({0.5f, h / 2}, {0.5f, h / 2}, 0.0f);
  c.Fill(cloth, Lit(color, 1.06f, 0.92f, h));
  // The band is centred on the picture's border, so only its inner half shows: 0.014 of the width,
  // about 5 pixels of 384.
  c.Fill(Outline(cloth, 0.014f), glm::vec4(glm::vec3(color) * 0.72f, 1.0f));
}

Image UsCloth() {
  PictureCanvas c(384, 256);
  const glm::vec2 mid{0.5f, c.aspect() / 2};
  PaintCloth(c, kClothOlive);
  c.Fill(Outline(Circle(mid, 0.27f), 0.022f), kWhite);
  // A regular star: the inner radius is the outer one times 0.382.
  c.Fill(Star(mid + glm::vec2(0.0f, 0.012f), 0.235f, 0.235f * 0.382f), kWhite);
  return c.image();
}

Image GermanCloth() {
  PictureCanvas c(384, 256);
  const glm::vec2 mid{0.5f, c.aspect() / 2};
  PaintCloth(c, kClothGrey);
  // Straight-armed cross: black arms inside white ones.
  const auto cross = [&](float arm, float width) {
    return Union(RoundedBox(mid, {arm, width}, 0.0f), RoundedBox(mid, {width, arm}, 0.0f));
  };
  c.Fill(cross(0.25f, 0.085f), kWhite);
  c.Fill(cross(0.21f, 0.045f), kInk);
  return c.image();
}

Image NeutralCloth() {
  PictureCanvas c(384, 256);
  PaintCloth(c, kClothWhite);
  return c.image();
}

// "+10" in gold, rising from a flag that pays.
Image PlusTen() {
  PictureCanvas c(256, 128);
  const Shape plus = Union(RoundedBox({0.17f, 0.25f}, {0.1f, 0.032f}, 0.01f),
                           RoundedBox({0.17f, 0.25f}, {0.032f, 0.1f}, 0.01f));
  const Shape one = Union(RoundedBox({0.47f, 0.25f}, {0.038f, 0.17f}, 0.01f),
                          Capsule({0.46f, 0.1f}, {0.38f, 0.15f}, 0.034f));
  // The radius equals the half width, which makes the ends fully round. The band adds 0.036
  // outside, so the zero is 0.171 tall each way from its middle and matches the one's 0.17.
  const Shape zero = Outline(RoundedBox({0.72f, 0.25f}, {0.085f, 0.135f}, 0.085f), 0.036f);
  FillOutlined(c, Union(plus, Union(one, zero)), kGold, 0.03f);
  return c.image();
}

// ---- capture rings on the ground, told apart by shape as well as colour ----

constexpr glm::vec4 kPlayerRing{0.3f, 0.85f, 0.38f, 0.95f};
constexpr glm::vec4 kEnemyRing{0.92f, 0.26f, 0.22f, 0.95f};
constexpr glm::vec4 kNeutralRing{1.0f, 1.0f, 1.0f, 0.8f};

// Held by the player: one solid band with a thin line inside it.
Image PlayerRing() {
  PictureCanvas c(512, 512);
  const glm::vec2 mid{0.5f, 0.5f};
  // The band covers radii 0.385 to 0.475, which stays inside the picture's 0.5.
  c.Fill(Outline(Circle(mid, 0.43f), 0.045f), kPlayerRing);
  c.Fill(Outline(Circle(mid, 0.355f), 0.008f), glm::vec4(1.0f, 1.0f, 1.0f, 0.7f));
  return c.image();
}

// Held by the enemy: the band broken into twelve dashes.
Image EnemyRing() {
  PictureCanvas c(512, 512);
  const glm::vec2 mid{0.5f, 0.5f};
  // An empty start for the union: a circle of no size, far outside the picture, adds nothing to
  // it.
  Shape dashes = Circle({-1.0f, -1.0f}, 0.0f);
  constexpr int kDashes = 12;
  for (int i = 0; i < kDashes; ++i) {
    const float step = glm::two_pi<float>() / kDashes;
    // Each step is 30 degrees: 18 of dash, then 12 of gap.
    const float from = step * static_cast<float>(i), to = from + step * 0.6f;
    std::vector<glm::vec2> wedge = {mid};
    for (int k = 0; k <= 4; ++k) {
      const float a = from + (to - from) * static_cast<float>(k) / 4.0f;
      // The wedge's rim must lie beyond the band's outer edge at 0.475. At 0.6, even the straight
      // sides between its points stay outside, so the dash keeps the ring's curve.
      wedge.push_back(mid + 0.6f * glm::vec2(std::cos(a), std::sin(a)));
    }
    dashes = Union(dashes, Polygon(wedge));
  }
  c.Fill(Intersect(Outline(Circle(mid, 0.43f), 0.045f), dashes), kEnemyRing);
  return c.image();
}

// Nobody's: a thin white line.
Image NeutralRing() {
  PictureCanvas c(512, 512);
  // The same middle radius as the other two rings, but a band only 0.028 wide against their 0.09.
  c.Fill(Outline(Circle({0.5f, 0.5f}, 0.43f), 0.014f), kNeutralRing);
  return c.image();
}

// A white disc with a soft rim, for markers on the ground that a sprite's colour tints.
Image Disc() {
  PictureCanvas c(128, 128);
  c.Fill(Circle({0.5f, 0.5f}, 0.48f), glm::vec4(1.0f, 1.0f, 1.0f, 0.45f));
  // Two see-through layers add up: 0.55 over 0.45 gives 0.55 + 0.45 * 0.45, an alpha of about 0.75
  // in the middle.
  c.Fill(Circle({0.5f, 0.5f}, 0.42f), glm::vec4(1.0f, 1.0f, 1.0f, 0.55f));
  c.Fill(Outline(Circle({0.5f, 0.5f}, 0.45f), 0.03f), glm::vec4(1.0f));
  return c.image();
}

// An empty troop slot: a sunken square with a plus, asking for a unit.
Image SlotEmpty() {
  PictureCanvas c(256, 256);
  const Shape body = RoundedBox({0.5f, 0.5f}, {0.46f, 0.46f}, 0.07f);
  c.Fill(body, glm::vec4(0.07f, 0.08f, 0.05f, 0.85f));
  c.Fill(Outline(body, 0.008f), glm::vec4(kKhaki.r, kKhaki.g, kKhaki.b, 0.6f));
  // Joined into one shape because the colour is see-through: two separate fills would make the
  // crossing denser than the arms.
  const Shape plus = Union(Capsule({0.5f, 0.34f}, {0.5f, 0.66f}, 0.035f),
                           Capsule({0.34f, 0.5f}, {0.66f, 0.5f}, 0.035f));
  c.Fill(plus, glm::vec4(kKhaki.r, kKhaki.g, kKhaki.b, 0.7f));
  return c.image();
}

// The mark over a troop slot that the next tap empties.
Image Cross() {
  PictureCanvas c(128, 128);
  // Joined before outlining, so the second bar's ink does not cut across the first.
  const Shape cross = Union(Capsule({0.25f, 0.25f}, {0.75f, 0.75f}, 0.075f),
                            Capsule({0.25f, 0.75f}, {0.75f, 0.25f}, 0.075f));
  FillOutlined(c, cross, glm::vec4(0.92f, 0.22f, 0.16f, 1.0f), 0.035f);
  return c.image();
}

}  // namespace

// The icon tool turns each name into a file name, so names must be unique or a later picture
// overwrites an earlier one.
std::vector<NamedPicture> InterfacePictures() {
  std::vector<NamedPicture> all;
  all.push_back({"flag_us", UsFlag()});
  all.push_back({"flag_ger", GermanFlag()});
  all.push_back({"button", ButtonFrame()});
  all.push_back({"panel", Panel()});
  all.push_back({"pause", Pause()});
  all.push_back({"money", Money()});
  all.push_back({"lock", Lock()});
  all.push_back({"hand", Hand()});
  all.push_back({"disc", Disc()});
  all.push_back({"cloth_us", UsCloth()});
  all.push_back({"cloth_ger", GermanCloth()});
  all.push_back({"cloth_neutral", NeutralCloth()});
  all.push_back({"plus10", PlusTen()});
  all.push_back({"ring_player", PlayerRing()});
  all.push_back({"ring_enemy", EnemyRing()});
  all.push_back({"ring_neutral", NeutralRing()});
  all.push_back({"slot_empty", SlotEmpty()});
  all.push_back({"cross", Cross()});
  return all;
}

}  // namespace fl::tools
