// Prints the local weekday and time as a program started under at-clock sees them. Built with
// the AddressSanitizer in every build, as the sanitized programs meet the clock library
// preloaded ahead of their runtime.
#include <cstdio>
#include <ctime>

int main() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%a %H:%M", &local);
  std::puts(text);
  return 0;
}
