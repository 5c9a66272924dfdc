#include "common/ui/filedialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QStringList>

namespace filedialogs {
namespace {

Scripted* current = nullptr;

// A save dialog whose name must end in its default suffix: a name typed
// with another extension gets the suffix before the dialog takes it, so
// that the question before replacing a file is asked of the name written.
class RequiredSuffixDialog : public QFileDialog {
public:
    RequiredSuffixDialog(QWidget* parent, const QString& title, const QString& dir, bool required)
        : QFileDialog(parent, title, dir), required_(required)
    {
    }

    void accept() override
    {
        const QStringList files = selectedFiles();
        if (required_ && files.size() == 1 && !QFileInfo(files.first()).isDir()) {
            const QString named = withDefaultSuffix(files.first(), defaultSuffix(), true);
            // selectFile leaves alone a name field that has the focus, as it
            // has when Enter was pressed in it.
            auto* field = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (named != files.first()) {
                if (field)
                    field->setText(named);
                else
                    selectFile(named);
            }
        }
        QFileDialog::accept();
    }

private:
    bool required_;
};

QString ask(QWidget* parent, Request request)
{
    if (Scripted* script = Scripted::active()) {
        const QString chosen = script->take(request);
        return request.save && !chosen.isEmpty()
                   ? withDefaultSuffix(chosen, request.defaultSuffix, request.suffixRequired)
                   : chosen;
    }
    RequiredSuffixDialog dialog(parent, request.title, request.dir, request.save && request.suffixRequired);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    const QStringList filters = nameFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.value(request.filterIndex - 1, filters.first()));
    }
    if (!request.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    const QString chosen = dialog.selectedFiles().first();
    return request.save ? withDefaultSuffix(chosen, request.defaultSuffix, request.suffixRequired) : chosen;
}

} // namespace

QString openFileName(QWidget* parent, Request request)
{
    request.save = false;
    return ask(parent, std::move(request));
}

QString saveFileName(QWidget* parent, Request request)
{
    request.save = true;
    return ask(parent, std::move(request));
}

QStringList nameFilters(const QString& windowsFilter)
{
    const QStringList parts = windowsFilter.split(u'|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(u';', u' ');
        // A description that names its patterns already ("Výpis účtu z
        // banky (*.gpc)") is shown as it is, not with them twice.
        const QString named = QStringLiteral("(") + patterns + u')';
        const QString description = parts[i].trimmed();
        out << (description.endsWith(named) ? description : parts[i] + u' ' + named);
    }
    return out;
}

QString withDefaultSuffix(const QString& fileName, const QString& suffix, bool required)
{
    const QFileInfo info(fileName);
    if (suffix.isEmpty() || info.fileName().isEmpty())
        return fileName;
    const QString own = info.suffix();
    if (!own.isEmpty() && (!required || own.compare(suffix, Qt::CaseInsensitive) == 0))
        return fileName;
    return fileName.endsWith(u'.') ? fileName + suffix : fileName + u'.' + suffix;
}

Scripted::Scripted() : previous_(current) { current = this; }

Scripted::~Scripted() { current = previous_; }

Scripted* Scripted::active() { return current; }

Scripted& Scripted::choose(const QString& fileName)
{
    queue_.push_back(fileName);
    return *this;
}

QString Scripted::take(const Request& request)
{
    requests_.push_back(request);
    if (queue_.empty())
        return QString();
    QString name = queue_.front();
    queue_.pop_front();
    return name;
}

} // namespace filedialogs
