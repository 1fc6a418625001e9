/*
 * Checks HyperlinkState, which turns presses, releases, entering and leaving into font colour,
 * underline, the visited and pressed flags, and opening a target. LabelStandIn plays the label:
 * the state calls its view methods, and it reports each font change back as the label's own
 * notification would. That way the state also sees the colours it set itself. Play drives one
 * state through a sequence of events, with the target that LinkTarget builds from a URL and the
 * caption. The cases rely on the default colours: blue unvisited, navy visited, red while pressed
 * and white while hovered.
 */
#include "components/hyperlink_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane {
namespace {

constexpr char kUrl[] = "http://link.example/";
constexpr char kCaption[] = "link caption";

// Stands where the label stands: shows colour and underline, and reports each
// change of its font back, as the label's font-changed notification does.
class LabelStandIn : public LinkView {
 public:
  // The constructor body already runs through the view, since SetCanHover writes the underline
  // even when the value is unchanged.
  explicit LabelStandIn(bool canHover) {
    state.SetCanHover(canHover);
  }

  void ShowFontColor(TColor color) override {
    fontColor = color;
    state.FontColorChanged(fontColor);
  }
  void ShowUnderline(bool on) override {
    underlined = on;
    // Changing the underline changes the font, so this reports a font change too, with the colour
    // the label already has.
    state.FontColorChanged(fontColor);
  }
  void OpenTarget(const std::string& target) override { opened.push_back(target); }

  TColor fontColor = clBlue;
  bool underlined = true;
  std::vector<std::string> opened;
  // Declared last, so fontColor, underlined and opened are already initialised when the state is
  // built with a reference to this object.
  HyperlinkState state{*this};
};

enum class Event {
  Press, PressRight, Release, ReleaseOutside, ReleaseRight, Enter, Leave
};

void Play(LabelStandIn& label, const std::string& url, const std::vector<Event>& events) {
  // The target is fixed once per run; with an empty URL it is the caption.
  const std::string target = LinkTarget(url, kCaption);
  for (Event event : events) {
    switch (event) {
      case Event::Press: label.state.Press(LinkButton::Left); break;
      case Event::PressRight: label.state.Press(LinkButton::Other); break;
      // The bool says whether the release happened inside the label; ReleaseOutside passes false.
      case Event::Release: label.state.Release(LinkButton::Left, true, target); break;
      case Event::ReleaseOutside: label.state.Release(LinkButton::Left, false, target); break;
      case Event::ReleaseRight: label.state.Release(LinkButton::Other, true, target); break;
      case Event::Enter: label.state.Enter(); break;
      case Event::Leave: label.state.Leave(); break;
    }
  }
}

using E = Event;
using Opened = std::vector<std::string>;

// Each case starts from a new label, plays its events, and checks the final colour, underline,
// flags and the list of opened targets. Only a left press sets pressed, and a right release leaves
// a left press pending. A release outside clears pressed without opening anything. On a hovering
// link the underline shows only while the pointer is inside.
TEST(HyperlinkState, EventSequences) {
  const struct {
    const char* what;
    bool canHover;
    std::string url;
    std::vector<Event> events;
    TColor color;
    bool underlined, visited, pressed;
    Opened opened;
  } kCases[] = {
      {"a press shows the activated colour", false, kUrl, {E::Press},
       clRed, true, false, true, {}},
      {"a click opens the URL and rests visited", false, kUrl, {E::Press, E::Release},
       clNavy, true, true, false, {kUrl}},
      {"a visited link opens again", false, kUrl, {E::Press, E::Release, E::Press, E::Release},
       clNavy, true, true, false, {kUrl, kUrl}},
      {"press, leave: the resting colour, still pressed", false, kUrl, {E::Press, E::Leave},
       clBlue, true, false, true, {}},
      {"press, leave, release outside: nothing opened", false, kUrl,
       {E::Press, E::Leave, E::ReleaseOutside}, clBlue, true, false, false, {}},
      {"release outside a visited link: the visited colour", false, kUrl,
       {E::Press, E::Release, E::Press, E::ReleaseOutside}, clNavy, true, true, false, {kUrl}},
      {"press, leave, return: activated again", false, kUrl, {E::Press, E::Leave, E::Enter},
       clRed, true, false, true, {}},
      {"press, leave, return, release: opened", false, kUrl,
       {E::Press, E::Leave, E::Enter, E::Release}, clNavy, true, true, false, {kUrl}},
      {"a right release after a left press changes nothing", false, kUrl,
       {E::Press, E::ReleaseRight}, clRed, true, false, true, {}},
      {"a left release after that still opens", false, kUrl,
       {E::Press, E::ReleaseRight, E::Release}, clNavy, true, true, false, {kUrl}},
      {"a right press neither presses nor opens", false, kUrl,
       {E::PressRight, E::ReleaseRight, E::Release}, clBlue, true, false, false, {}},
      {"without a URL the caption opens", false, "", {E::Press, E::Release},
       clNavy, true, true, false, {kCaption}},
      {"hovering rests without underline", true, kUrl, {},
       clBlue, false, false, false, {}},
      {"hovering: entering underlines and shows the hovered colour", true, kUrl, {E::Enter},
       clWhite, true, false, false, {}},
      {"hovering: leaving shows the resting colour without underline", true, kUrl,
       {E::Enter, E::Leave}, clBlue, false, false, false, {}},
      {"hovering: after a click the hovered colour until leaving", true, kUrl,
       {E::Enter, E::Press, E::Release}, clWhite, true, true, false, {kUrl}},
      {"hovering: leaving a visited link", true, kUrl,
       {E::Enter, E::Press, E::Release, E::Leave}, clNavy, false, true, false, {kUrl}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    LabelStandIn label(c.canHover);
    Play(label, c.url, c.events);
    EXPECT_EQ(c.color, label.fontColor);
    EXPECT_EQ(c.underlined, label.underlined);
    EXPECT_EQ(c.visited, label.state.Visited());
    EXPECT_EQ(c.pressed, label.state.Pressed());
    EXPECT_EQ(c.opened, label.opened);
  }
}

// Font colours set from outside, and the colour setters.
TEST(HyperlinkState, RestingColours) {
  // A font colour set from outside becomes the colour of the current resting state, unvisited or
  // visited, but not while pressed or on a hovering link. A colour setter repaints only when its
  // state is showing and otherwise just stores the colour. The hovered colour is only stored on a
  // link that cannot hover.
  const struct {
    const char* what;
    bool canHover;
    std::vector<Event> events;
    void (*change)(LabelStandIn&);
    TColor color, unvisited, visited;
  } kCases[] = {
      {"the font colour of an idle link becomes its unvisited colour", false, {},
       [](LabelStandIn& l) { l.ShowFontColor(clGreen); }, clGreen, clGreen, clNavy},
      {"once visited, its visited colour", false, {E::Press, E::Release},
       [](LabelStandIn& l) { l.ShowFontColor(clGreen); }, clGreen, clBlue, clGreen},
      {"not while pressed", false, {E::Press},
       [](LabelStandIn& l) { l.ShowFontColor(clGreen); }, clGreen, clBlue, clNavy},
      {"not on a hovering link", true, {},
       [](LabelStandIn& l) { l.ShowFontColor(clGreen); }, clGreen, clBlue, clNavy},
      {"the unvisited colour shows at once while unvisited", false, {},
       [](LabelStandIn& l) { l.state.SetUnvisitedColor(clMaroon); }, clMaroon, clMaroon, clNavy},
      {"and is only kept once visited", false, {E::Press, E::Release},
       [](LabelStandIn& l) { l.state.SetUnvisitedColor(clMaroon); }, clNavy, clMaroon, clNavy},
      {"the visited colour shows at once once visited", false, {E::Press, E::Release},
       [](LabelStandIn& l) { l.state.SetVisitedColor(clMaroon); }, clMaroon, clBlue, clMaroon},
      {"and is only kept before", false, {},
       [](LabelStandIn& l) { l.state.SetVisitedColor(clMaroon); }, clBlue, clBlue, clMaroon},
      {"the hovered colour is only kept", false, {},
       [](LabelStandIn& l) { l.state.SetHoveredColor(clMaroon); }, clBlue, clBlue, clNavy},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    LabelStandIn label(c.canHover);
    Play(label, kUrl, c.events);
    // The change runs after the events, so it meets the link in the state they left.
    c.change(label);
    EXPECT_EQ(c.color, label.fontColor);
    EXPECT_EQ(c.unvisited, label.state.UnvisitedColor());
    EXPECT_EQ(c.visited, label.state.VisitedColor());
  }
}

// The web-address label of the main window: white at rest, red while pressed.
TEST(HyperlinkState, AWhiteLinkIsRedOnlyWhilePressed) {
  LabelStandIn label(false);
  label.ShowFontColor(clWhite);
  label.state.SetVisitedColor(clWhite);
  label.state.SetUnvisitedColor(clWhite);
  // Red still shows while pressed, because only the resting colours were set to white.
  Play(label, kUrl, {E::Press});
  EXPECT_EQ(clRed, label.fontColor);
  Play(label, kUrl, {E::Release});
  EXPECT_EQ(clWhite, label.fontColor);
  // A release outside also ends in white, since visited and unvisited are both white.
  Play(label, kUrl, {E::Press, E::ReleaseOutside});
  EXPECT_EQ(clWhite, label.fontColor);
}

// SetCanHover(false) writes the underline on even though the value did not change, and
// SetCanHover(true) takes it off.
TEST(HyperlinkState, CanHoverSetsTheUnderlineEvenWhenUnchanged) {
  LabelStandIn label(false);
  label.underlined = false;
  label.state.SetCanHover(false);
  EXPECT_TRUE(label.underlined);
  label.state.SetCanHover(true);
  EXPECT_FALSE(label.underlined);
}

// The given width and height count as inside: x runs 0..120 and y runs 0..15, so 121, 16 and any
// negative coordinate are outside.
TEST(ReleaseIsInside, CountsTheRightAndBottomEdges) {
  const struct {
    int32_t x, y;
    bool inside;
  } kCases[] = {
      {0, 0, true}, {120, 15, true}, {121, 0, false}, {0, 16, false}, {-1, 5, false}, {5, -1, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    EXPECT_EQ(c.inside, ReleaseIsInside(c.x, c.y, 120, 15));
  }
}

}  // namespace
}  // namespace corvane
