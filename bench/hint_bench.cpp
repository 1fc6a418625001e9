// One balloon hint activation, timed: the main window's "Get Info" hint and a
// large hint of about 1000 x 300, each activated and painted many times in the
// real main window; and the blend over a background of the same size against
// one plain pass over the same bytes, in the same run.
//   corvane_hint_bench [REPETITIONS]
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "bench/bench_timing.h"
#include "app/SysForm.h"
#include "components/BalloonHint.h"
#include "components/HoverButton.h"
#include "components/balloon_fill.h"
#include "framework/Application.h"

namespace corvane {
namespace {

// The median of `repetitions` timings of `run`, in microseconds.
double MedianMicroseconds(int repetitions, const std::function<void()>& run) {
  std::vector<double> times;
  for (int i = 0; i < repetitions; ++i) {
    const double start = Now();
    run();
    times.push_back((Now() - start) * 1e6);
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// A background of (width + 1) x (height + 1) 24-bit pixels, as an activation
// blends it, with a fill of the same size.
struct Rows {
  Rows(int width, int height)
      : pixels(static_cast<size_t>(width) + 1),
        screen(static_cast<size_t>(height) + 1, std::vector<uint8_t>(3 * pixels)),
        fill(screen.size(), std::vector<uint8_t>(3 * pixels)) {
    for (size_t y = 0; y < screen.size(); ++y) {
      for (size_t i = 0; i < screen[y].size(); ++i) {
        screen[y][i] = static_cast<uint8_t>(i * 7 + y);
        fill[y][i] = static_cast<uint8_t>(i * 3 + y * 5);
      }
      screenRows.push_back(screen[y].data());
      fillRows.push_back(fill[y].data());
    }
  }
  size_t pixels;
  std::vector<std::vector<uint8_t>> screen;
  std::vector<std::vector<uint8_t>> fill;
  std::vector<uint8_t*> screenRows;
  std::vector<const uint8_t*> fillRows;
};

// The plain pass: every byte read from both rows and one written back.
void PlainPass(uint8_t* screen, const uint8_t* fill, size_t bytes) {
  for (size_t i = 0; i < bytes; ++i) screen[i] = static_cast<uint8_t>((screen[i] + fill[i]) >> 1);
}

double Seconds(const std::function<void()>& run) {
  const double start = Now();
  run();
  return Now() - start;
}

// Plain pass and blend take turns, so that both see the same load; the ratio
// is the median of the per-turn ratios.
void CompareBlend(const char* what, const char* blendName, int width, int height,
                  int repetitions, const BlendStyle& style) {
  Rows rows(width, height);
  std::vector<double> plain, blend, ratio;
  for (int i = 0; i < repetitions; ++i) {
    plain.push_back(Seconds([&] {
      for (size_t y = 0; y < rows.screen.size(); ++y) {
        PlainPass(rows.screen[y].data(), rows.fill[y].data(), rows.screen[y].size());
      }
    }));
    blend.push_back(
        Seconds([&] { BlendBackground(style, width, height, rows.screenRows, rows.fillRows); }));
    ratio.push_back(blend.back() / plain.back());
  }
  std::printf("%s: %s of %d x %d pixels %.1f us, plain pass %.1f us, ratio %.2f (goal <= 2)\n",
              what, blendName, width + 1, height + 1, Median(blend) * 1e6, Median(plain) * 1e6,
              Median(ratio));
}

void CompareBlends(const char* what, int width, int height, int repetitions) {
  CompareBlend(what, "constant blend", width, height, repetitions,
               {TTransparencyStyle::tsConstant, 10, 10});
  CompareBlend(what, "horizontal gradient", width, height, repetitions,
               {TTransparencyStyle::tsHGradient, 0, 100});
}

// Activates and paints one hint in the main window, `repetitions` times.
void TimeActivation(const char* what, TApplication& application, TSysForm& form,
                    const std::string& text, int wrapWidth, int repetitions) {
  const POINT cursor = form.HoverButton1->ClientToScreen({20, 10});
  SetCursorPos(cursor.x, cursor.y);
  auto* hint = dynamic_cast<TRegionHint*>(application.HintWindow());
  if (!hint) {
    std::printf("%s: no balloon hint window\n", what);
    return;
  }
  std::string shown = text;
  bool canShow = true;
  THintInfo info;
  application.OnShowHint(shown, canShow, info);
  const RECT rect = hint->CalcHintRect(wrapWidth, shown);
  double activate = 0;
  const double whole = MedianMicroseconds(repetitions, [&] {
    const double start = Now();
    hint->ActivateHint(rect, shown);
    activate += Now() - start;
    UpdateWindow(hint->Handle());
    hint->ReleaseHandle();
    application.ProcessMessages();
  });
  std::printf(
      "%s: %d x %d hint, activation %.0f us on average, activation and paint %.0f us (median; no goal)\n",
      what, hint->Width(), hint->Height(), activate / repetitions * 1e6, whole);
  CompareBlends(what, hint->Width(), hint->Height(), repetitions * 4);
}

std::string LargeText() {
  std::string text;
  for (int line = 0; line < 20; ++line) {
    if (line) text += "\r\n";
    for (int word = 0; word < 26; ++word) text += "balloon ";
  }
  return text;
}

}  // namespace
}  // namespace corvane

int main(int argc, char** argv) {
  using namespace corvane;
  const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
  TApplication application;
  TSysForm* form = application.CreateForm<TSysForm>();
  form->Show();
  application.ProcessMessages();
  TimeActivation("main window's hint", application, *form, form->HoverButton1->Hint(),
                 GetSystemMetrics(SM_CXSCREEN), repetitions);
  TimeActivation("large hint", application, *form, LargeText(), 1000, repetitions);
  return 0;
}
