// The SDL window comes with the window's own work; this unit keeps the library non-empty.
namespace zenarch::sdl {
int WindowPlaceholder() { return 0; }
}  // namespace zenarch::sdl
