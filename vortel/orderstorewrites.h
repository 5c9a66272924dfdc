#pragma once
// Every call by which the orders' database (orderstore.h) changes a file
// goes through here: the SQLite files are opened through a thin layer over
// the system's own, which passes each write, sync, truncation and removal
// on and lets a seam see it first. The program sets no seam; the tests that
// end the program at each write, or fill the disk at it, set one, so that no
// write of the database is out of their reach.
#include <functional>

namespace vortel::orderstorewrites {

enum class Call { Write, Sync, Truncate, Delete };

// Called before each such call with the file's path; a non-zero SQLite
// result code (SQLITE_FULL, SQLITE_IOERR_WRITE, ...) fails the call with it
// instead of making it, as the system would.
using Seam = std::function<int(Call call, const char* path)>;
void setSeam(Seam seam);

// The name the layer is registered under, for sqlite3_open_v2.
const char* vfsName();

} // namespace vortel::orderstorewrites
