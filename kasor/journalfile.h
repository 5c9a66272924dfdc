#pragma once
// Reading and writing the journal file of a data file into and from the
// library's journal (kasor::context()), with the progress shown on the
// caller's and the journal window's bars and every problem told to the user.
#include "kasor/journalcontext.h"

namespace kasor {

// Reads the journal of the data file into the context and returns how it
// ended (also kept in context().stav):
// - Read: the definition, entries and bank accounts are the file's (the
//   clearing item's balance is left as it was); a warning follows when
//   entries name bank accounts that do not exist;
// - Missing: no journal file; the journal is left as the caller set it up;
// - Unreadable: the file could not be opened, has a version the journal
//   does not know, or is damaged; the user is told, the journal is left
//   empty, and the file is remembered so that it is never written over;
// - NoPath: the data file's name gives no journal; the user is told.
JournalState LoadDennikFile(const QString& dataFile);

// Writes the context's journal to the journal file of the data file through
// the safe save: the old file stays whole unless the new one was written
// completely. What the journal changed on owners' accounts since its file
// was last written is added first to the record beside the journal of what
// the data file lacks (postingrecord.h): a crash between the two leaves a
// record, never a posting nobody is told of. False, with a message, when
// the data file has no journal path, when its journal could not be read in
// this call, when the record could not be written (the journal's file is
// not written then either), or when the write failed.
bool SaveDennikFile(const QString& dataFile);

// Takes what the journal changed on owners' accounts since its file was last
// written back off them, as its changes are given up, and takes them out of
// the record too where they were added to it; how many were taken back.
int takeBackPostings();

// Writes the context's journal to exactly this file (the rescue copy);
// false, with a message, when the write failed.
bool saveJournalFile(const QString& journalFile);

} // namespace kasor
