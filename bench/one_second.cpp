// The yardstick of the /report benchmark: a program that does nothing but the
// one thing a report cannot do without, the clock-rate measurement's busy
// wait of one second on the performance counter, and ends. Started the way
// "corvane.exe /report FILE" is, it has Wine's process start on its side too.
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  LARGE_INTEGER frequency;
  LARGE_INTEGER now;
  if (!QueryPerformanceFrequency(&frequency)) return 1;
  QueryPerformanceCounter(&now);
  const LONGLONG end = now.QuadPart + frequency.QuadPart;
  do {
    QueryPerformanceCounter(&now);
  } while (now.QuadPart < end);
  return 0;
}
