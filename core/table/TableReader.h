#ifndef CORE_TABLE_TABLEREADER_H
#define CORE_TABLE_TABLEREADER_H

#include <cstddef>

// Cuts a table text into rows.
//
// Line 1 is a header ended by CR (and usually LF); it is skipped unread. Every
// following line is one row ended by LF, a CR before the LF is dropped, and
// the last line may lack its line end. A line of fewer than 2 characters
// (an empty line, most often the trailing one) ends the table. A line,
// header included, holds at most kMaxTableLine bytes before its LF.
enum : int { kMaxTableLine = 10239 };

enum class TableTextStatus {
    Ok,          // every row up to the end of the table was taken
    NoHeader,    // no CR within the first kMaxTableLine + 1 bytes
    LineTooLong, // a row longer than kMaxTableLine bytes
    Rejected,    // the line sink refused a row
};

struct TableTextResult {
    TableTextStatus status = TableTextStatus::Ok;
    int line = 0;  // 1-based line of the file where the reading stopped with an error
    int rows = 0;  // rows handed to the sink and accepted
};

// Called once per row with the row's bytes and their count; line[length] is 0.
// Returns false to refuse the row, which stops the reading.
using TableLineSink = bool (*)(void* context, char* line, int length);

// text holds length bytes followed by one zero byte; the rows are cut in
// place (line ends become zero bytes).
TableTextResult ReadTableText(char* text, size_t length, TableLineSink sink, void* context);

#endif
