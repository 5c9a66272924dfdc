#pragma once
// The calculation functions trace under the unit tag "s.c".
namespace calctrace {

template <typename... Args>
void line(const char* method, const char* format, Args... args)
{
    // Wired to the program's trace buffer once it exists.
    (void)method;
    (void)format;
    ((void)args, ...);
}

} // namespace calctrace
