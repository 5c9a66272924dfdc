#include "testsupport/widgets/celltyping.h"

#include "testsupport/widgets/typetext.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

namespace fixtures {

QLineEdit* openCellEditor(QTableWidget* grid)
{
    QLineEdit* editor = nullptr;
    for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible())
            editor = e;
    return editor;
}

QLineEdit* typeInOpenCell(QTableWidget* grid, int row, int column, const QString& text)
{
    grid->setFocus();
    grid->setCurrentCell(row, column);
    QTest::keyClick(grid, Qt::Key_F2);
    QLineEdit* editor = openCellEditor(grid);
    if (!editor)
        return nullptr;
    editor->selectAll();
    typeText(editor, text);
    return editor;
}

bool typeInCell(QTableWidget* grid, int row, int column, const QString& text, Qt::Key end)
{
    QLineEdit* editor = typeInOpenCell(grid, row, column, text);
    if (!editor)
        return false;
    QTest::keyClick(editor, end);
    // The view takes the editor's text and closes it in a queued call; what
    // the window does about the text may wait for that too.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    return true;
}

} // namespace fixtures
