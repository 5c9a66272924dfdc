#pragma once
// A writer that receives its content in pieces (a download, a progress bar
// that lets the window run between two blocks) does more than write between
// the piece the disk refused and its return: a network read or an event of
// the window sets errno anew, and the reason read after the writer returns
// would be theirs. This device stands between the writer and the file being
// saved: it passes every write on and keeps the system's reason of the first
// write that failed, taken right where it failed. It also tells a writer
// that never looks at its writes' results (the PDF writer) whether one was
// refused.
#include <QIODevice>

class RecordedWrites : public QIODevice {
public:
    explicit RecordedWrites(QIODevice& target);

    // Whether a write failed or fell short, and the system's error number
    // taken at once (0 when the system gave none).
    bool failed() const { return failed_; }
    int systemError() const { return systemError_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    QIODevice& target_;
    bool failed_ = false;
    int systemError_ = 0;
};
