/*
 * Cuts a table's text into rows and fields without copying it: NextRow takes a row off m_rest, and
 * each read then moves m_fieldStart along that row. NextRow has to succeed before the first read.
 */
#include "frame/data/TableReader.h"

#include <algorithm>
#include <stdexcept>

#include "frame/Numbers.h"

bool TableReader::NextRow() {
    m_row = m_rest.substr(0, m_rest.find('\n'));
    if (m_row.empty()) return false;
    // The last row may lack a line feed; size plus one would then reach past the end of the text.
    m_rest.remove_prefix(std::min(m_row.size() + 1, m_rest.size()));
    ++m_rowNumber;
    m_fieldStart = 0;
    m_fieldNumber = -1;
    return true;
}

std::string_view TableReader::NextField() {
    ++m_fieldNumber;
    // The start passes the row's size only after its last field. In "5|" it is 2 after the first
    // field, equal to the size, so an empty second field is still read; a third read throws.
    if (m_fieldStart > m_row.size()) throw std::runtime_error("the row has too few fields");
    const std::string_view rest = m_row.substr(m_fieldStart);
    const std::string_view field = rest.substr(0, rest.find('|'));
    m_fieldStart += field.size() + 1;
    return field;
}

void TableReader::ReadField(std::string& field) {
    field = NextField();
}

void TableReader::ReadField(int& field) {
    const std::optional<int> number = ParseNumber<int>(NextField());
    if (!number) throw std::runtime_error("the field is not a whole number");
    field = *number;
}
