#pragma once
// The message of a data file that could not be saved, the same wherever a
// window saves one (the save commands, the new year's file): the sentence,
// then the file and why, so that a full disk or a read-only folder is told
// by name and not as a bare failure.
#include <QString>

class TBoundLibraries;

namespace savefailure {

// "Údaje sa nepodarilo uložiť."
QString text();

// The file and the reason on one line ("C:\...\dom.ypx: na disku nie je
// dosť miesta."), followed, when a file of that name was there before the
// save, by "Pôvodný súbor zostal bez zmeny."; empty without either.
QString detail(const QString& fileName, const QString& reason, bool oldFileKept);

// The sentence, and the detail on the next line when there is one.
QString message(const QString& detail);

// Why the data-file writer's last save failed; empty when it said nothing
// (or is not bound).
QString writerReason(const TBoundLibraries& libs);

} // namespace savefailure
