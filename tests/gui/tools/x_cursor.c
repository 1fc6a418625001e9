/* Prints the mouse pointer the X server shows, for the GUI tests: the hot spot
 * ("X Y") and then one row of characters per pixel row: '.' clear, '#' dark,
 * 'o' light. A host program; DISPLAY names the server. */
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>
#include <stdio.h>

int main(void) {
  Display* display = XOpenDisplay(NULL);
  if (!display) return 2;
  XFixesCursorImage* image = XFixesGetCursorImage(display);
  if (!image) return 3;
  printf("%d %d\n", image->xhot, image->yhot);
  for (int y = 0; y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x) {
      const unsigned long pixel = image->pixels[y * image->width + x];
      const unsigned alpha = (pixel >> 24) & 0xff;
      const unsigned grey = (((pixel >> 16) & 0xff) + ((pixel >> 8) & 0xff) + (pixel & 0xff)) / 3;
      putchar(alpha < 128 ? '.' : grey < 128 ? '#' : 'o');
    }
    putchar('\n');
  }
  XFree(image);
  XCloseDisplay(display);
  return 0;
}
