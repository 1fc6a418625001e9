/*
 * Tells which auto-render modes read their key colour from a pixel, and which pixel that is.
 */
#include "components/skin_auto_render.h"

namespace corvane {

bool PicksPixel(TAutoRender mode) {
  return mode != TAutoRender::arNone && mode != TAutoRender::arColor;
}

PickPoint PickedPixel(TAutoRender mode, int width, int height) {
  switch (mode) {
    case TAutoRender::arTopRight: return {width - 1, 0};
    case TAutoRender::arBottomLeft: return {0, height - 1};
    case TAutoRender::arBottomRight: return {width - 1, height - 1};
    // The centre of a 5 by 3 control is (2, 1).
    case TAutoRender::arCenter: return {width / 2, height / 2};
    case TAutoRender::arNone:
    case TAutoRender::arColor:
    case TAutoRender::arTopLeft: break;
  }
  return {0, 0};
}

}  // namespace corvane
