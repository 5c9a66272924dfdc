#pragma once
// The committed example association (its data file and journal) copied
// into a folder of the caller's and opened in the whole program as the
// administrator opens a file, on a day of December of its year.
#include "roadprogram.h"

#include <QString>

#include <memory>

namespace road {

// The day the walks over the example take place: 28 December 2026.
void fixExampleDay();

// Copies the example's files into `folder` (owner-only, as the program
// keeps them), over what a walk made of them before.
void copyExample(const QString& folder);

// The example's data file in `folder`.
QString exampleFile(const QString& folder);

// Starts the program with its settings in `folder` and opens the copy of
// the example there; stops the step when a message shows meanwhile.
std::unique_ptr<Program> openExample(const QString& folder);

// Opens the copy of the example in `folder` again in the running program,
// what it held before given up: the walks go back to the example this way
// rather than starting the program anew.
void reopenExample(Program& program, const QString& folder);

} // namespace road
