#pragma once
// The printed flag tables that the quest editor's flag dialogs show beside their check boxes:
// one picture per table, black on white, one row level with each box.

#include <QImage>
#include <QString>

#include <vector>

struct FlagTablePicture {
    QString file;
    QImage image;
};

// Draws every flag table. A text that does not fit its cell is reported on stderr and counted
// in failures.
std::vector<FlagTablePicture> drawFlagTables(int& failures);
