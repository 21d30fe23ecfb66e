/*
 * Walks a header-prefixed text in place, ending each row with a zero byte and handing it to a
 * callback until an empty line, the buffer end or a failure. The result records why it stopped,
 * the 1-based file line and how many rows were accepted.
 */
#include "TableReader.h"

#include <cstring>

TableTextResult ReadTableText(char* text, size_t length, TableLineSink sink, void* context)
{
    TableTextResult result;
    const char* end = text + length;

    // Header: up to the first CR, which must come within the line limit.
    size_t headerScan = length < static_cast<size_t>(kMaxTableLine) + 1 ? length : kMaxTableLine + 1;
    char* cr = static_cast<char*>(std::memchr(text, '\r', headerScan));
    if (cr == nullptr) {
        result.status = TableTextStatus::NoHeader;
        result.line = 1;
        return result;
    }
    char* cursor = cr + 1;
    if (cursor < end && *cursor == '\n') {
        ++cursor;  // the header's line feed is not part of the first row
    }

    int lineNumber = 1;
    while (cursor < end) {
        ++lineNumber;
        size_t left = static_cast<size_t>(end - cursor);
        char* lf = static_cast<char*>(std::memchr(cursor, '\n', left));
        // A last line without an LF runs to the end of the buffer.
        char* lineEnd = lf != nullptr ? lf : text + length;
        size_t raw = static_cast<size_t>(lineEnd - cursor);
        if (raw > static_cast<size_t>(kMaxTableLine)) {
            result.status = TableTextStatus::LineTooLong;
            result.line = lineNumber;
            return result;
        }
        size_t content = raw;
        if (content > 0 && cursor[content - 1] == '\r') {
            --content;
        }
        // For example, a lone "x" or a bare CRLF ends reading with status Ok, and any rows after
        // it are never read.
        if (content < 2) {
            break;  // an empty or near-empty line ends the table
        }
        // Overwrites the CR or LF; on a final unterminated line this writes the zero byte the
        // caller keeps at text[length].
        cursor[content] = 0;
        if (!sink(context, cursor, static_cast<int>(content))) {
            result.status = TableTextStatus::Rejected;
            result.line = lineNumber;
            return result;
        }
        ++result.rows;
        if (lf == nullptr) {
            break;
        }
        cursor = lf + 1;
    }
    return result;
}
