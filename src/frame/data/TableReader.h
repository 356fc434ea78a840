#pragma once

#include <string>
#include <string_view>

/// Walks the text of a data table: rows end at a line feed, fields at '|', and the table at the first empty row.
/// There is no header and no quoting. The text must outlive the reader.
class TableReader {
public:
    explicit TableReader(std::string_view text = {}) : m_rest(text) {}

    /// Moves to the next row; false at the end of the table.
    bool NextRow();

    /// Fills the fields from the next columns. Throws `std::runtime_error` when one is missing or is no number.
    template <class... Fields>
    void Read(Fields&... fields) {
        (ReadField(fields), ...);
    }

    std::string_view RowText() const { return m_row; }
    /// Both count from 0; after a failure they say where it was.
    int RowNumber() const { return m_rowNumber; }
    int FieldNumber() const { return m_fieldNumber; }

private:
    std::string_view NextField();
    void ReadField(std::string& field);
    void ReadField(int& field);

    std::string_view m_rest;
    std::string_view m_row;
    std::size_t m_fieldStart = 0;
    int m_rowNumber = -1;
    int m_fieldNumber = -1;
};
