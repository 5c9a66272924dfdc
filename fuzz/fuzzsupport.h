#pragma once
// What every harness needs before its first input: an offscreen application
// in the Slovak locale, folders of its own, a fixed clock and scripted
// dialogs, so that an input never opens a window and the same input always
// takes the same path.
#include <cstddef>
#include <cstdint>

namespace fuzzsupport {

void init(int* argc, char*** argv);

} // namespace fuzzsupport

#define YPX_FUZZ_INIT                                                                                       \
    extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)                                            \
    {                                                                                                       \
        fuzzsupport::init(argc, argv);                                                                      \
        return 0;                                                                                           \
    }
