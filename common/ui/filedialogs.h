#pragma once
// The one place where the program asks for a file name to open or to save.
// While a filedialogs::Scripted object lives no dialog is shown: each request
// takes the next scripted name (an empty name means cancelled) and is
// recorded, so tests can check titles, filters and folders.
#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

class QWidget;

namespace filedialogs {

struct Request {
    QString title;
    QString dir;            // initial folder (or file)
    QString filter;         // Windows form: "Všetky súbory|*.*|Textové súbory|*.txt"
    int filterIndex = 1;    // 1 = the first pair
    QString defaultSuffix;  // added to a name typed without an extension
    // The name must end in the default suffix: one typed with another
    // extension gets it as well ("dom.2027" becomes "dom.2027.ypx").
    bool suffixRequired = false;
    bool confirmOverwrite = true;
    bool save = false;      // filled in by the service
};

// Empty when cancelled.
QString openFileName(QWidget* parent, Request request);
QString saveFileName(QWidget* parent, Request request);

// "Name|pattern|Name|pattern" -> Qt's "Name (pattern);;Name (pattern)".
QStringList nameFilters(const QString& windowsFilter);
// The name with the default suffix when it has no extension of its own,
// or, with `required`, when its extension is another one (in any case).
// A name that ends in a dot takes the suffix after it; a name that names
// no file (empty, or a folder ending in a separator) stays as it is.
QString withDefaultSuffix(const QString& fileName, const QString& suffix, bool required = false);

class Scripted {
public:
    Scripted();
    ~Scripted();
    Scripted(const Scripted&) = delete;
    Scripted& operator=(const Scripted&) = delete;

    Scripted& choose(const QString& fileName);
    Scripted& cancel() { return choose(QString()); }

    const std::vector<Request>& requests() const { return requests_; }
    int remaining() const { return int(queue_.size()); }

    static Scripted* active();
    QString take(const Request& request);

private:
    std::deque<QString> queue_;
    std::vector<Request> requests_;
    Scripted* previous_ = nullptr;
};

} // namespace filedialogs
