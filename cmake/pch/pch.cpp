// The owner of a precompiled header (cmake/FastBuild.cmake): the header is
// built for this file, and the other targets reuse it.
