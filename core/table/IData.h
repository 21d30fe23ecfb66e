#ifndef CORE_TABLE_IDATA_H
#define CORE_TABLE_IDATA_H

#include <string>

// One row of a data table. A row class holds its columns as plain fields in
// column order and fills them from one line of the table text.
class IData
{
public:
    virtual ~IData() {}

    // Reads the columns of one line (length bytes, a zero byte at line[length]).
    // True when every required column was read.
    virtual bool ParseBuffer(char* line, int length) = 0;

    // A copy of text in which every display tag is replaced by its value:
    // "<br>" becomes a carriage return.
    static std::string ReplaceTags(const std::string& text);
};

#endif
