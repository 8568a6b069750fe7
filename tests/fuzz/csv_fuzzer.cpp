// Delimited text, as one line and as a file. The first byte holds the options.
#include "foundation/text/csv_file.h"
#include "fuzz/fuzz.h"

#include <bitset>

namespace {

void readFields(Csv_Buffer &record)
{
    for (std::size_t i = 0; i <= record.count(); ++i) {
        record.get_int(i, 0);
        record.get_double(i, 0);
    }
}

} // namespace

void fuzz::run(std::string_view input)
{
    if (input.empty())
        return;
    const std::bitset<5> options(input.front());
    input.remove_prefix(1);
    Csv_File csv(options[0] ? ';' : '\t', options[1]);
    csv.quotes = options[2];
    csv.backslash = options[3];
    csv.records_end_with_separator = options[4];

    // In a block of its own size, where a step beyond either end shows.
    std::vector<char> line(input.size() + 1);
    input.copy(line.data(), input.size());
    csv.set_buffer(line.data());
    readFields(csv);

    require(csv.open_file(fileWith(input)), "the file opens");
    while (csv.get_line())
        readFields(csv);
}
