// A program that only carries icons (or none), for the slots of the
// end-to-end tests that look at which image a slot shows.
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return 0; }
