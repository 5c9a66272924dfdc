#pragma once
// The footer drawn at the bottom of every printed page: three sections
// (left, centre, right) of text lines, once for prescription documents (P)
// and once for billing documents (V), the separator line above each kind of
// footer, and the print date/time stamp mode all print-outs share.
//
// The line lists change only through the Add/Clear methods, which keep each
// count equal to its list's size. The three int fields are read and written
// directly by their users.
#include <QString>
#include <cstdint>
#include <vector>

class TFolo {
public:
    TFolo() = default;
    ~TFolo();
    TFolo(const TFolo&) = default;
    TFolo& operator=(const TFolo&) = default;

    // Each appends one line (at most 255 characters, as the data file keeps
    // it) as the new last line of its section.
    void AddLeftPLine(const QString& line);
    void AddLeftVLine(const QString& line);
    void AddStredPLine(const QString& line);
    void AddStredVLine(const QString& line);
    void AddRightPLine(const QString& line);
    void AddRightVLine(const QString& line);

    // Each removes all lines of its section and nothing else.
    void ClearLeftP();
    void ClearLeftV();
    void ClearStredP();
    void ClearStredV();
    void ClearRightP();
    void ClearRightV();

    int32_t ciaraP = 0;   // separator above the footer: 0 none, 1 thin, 2 medium, 3 thick
    int32_t ciaraV = 0;
    int32_t dateMode = 3; // stamp: 0 none, 1 date only, 2 time only, 3 date and time
    std::vector<QString> leftPLines;
    std::vector<QString> leftVLines;
    std::vector<QString> stredPLines;
    std::vector<QString> stredVLines;
    std::vector<QString> rightPLines;
    std::vector<QString> rightVLines;
    int32_t leftPCount = 0;
    int32_t leftVCount = 0;
    int32_t stredPCount = 0;
    int32_t stredVCount = 0;
    int32_t rightPCount = 0;
    int32_t rightVCount = 0;
};
