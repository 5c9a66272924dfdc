#pragma once
// The whole program as the road starts it: its own folder with the real
// data-file library, its own reader, the settings file in a folder of the
// road's, and short waits instead of the splash's seconds. Messages of the
// binding (the libraries this machine lacks) are collected, not shown.
#include <QString>
#include <QStringList>

#include <memory>

class QWidget;
class TMainForm;
class TProgram;
class YpxModel;

namespace road {

class Program {
public:
    // `settingsDir` holds the program's settings file between two runs.
    explicit Program(const QString& settingsDir);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    TMainForm& main() const;
    YpxModel& model() const;
    // A window the program created at start, by its name.
    QWidget& window(const QString& objectName) const;
    // What the binding reported at start ("Chyba: Knižnica ... sa nenašla").
    const QStringList& bindingMessages() const { return bindingMessages_; }

private:
    std::unique_ptr<TProgram> program_;
    QStringList bindingMessages_;
};

} // namespace road
