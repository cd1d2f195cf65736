// Leaks that lie wholly inside a foreign library, suppressed in this program's leak check.
// fontconfig keeps the patterns of a fallback font lookup (text in a face that lacks one of
// its glyphs) for the life of the process; every frame of those reports lies inside it.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so.1\n";
}
