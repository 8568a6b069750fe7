"""Prints what openpyxl finds in a workbook's first sheet, one fact to a line."""
import sys

import openpyxl

sheet = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
sys.stdout.reconfigure(encoding="utf-8")
print("size", sheet.dimensions)
print("merged", *sorted(map(str, sheet.merged_cells.ranges)))
for name, column in sheet.column_dimensions.items():
    print(name, "width", round(column.width * 7))
for number, row in sheet.row_dimensions.items():
    print(number, "height", round((row.height or sheet.sheet_format.defaultRowHeight) / 0.75))
for row in sheet.iter_rows():
    for cell in row:
        name, font, alignment = cell.coordinate, cell.font, cell.alignment
        print(name, "value", cell.data_type, repr(cell.value))
        print(name, "alignment", alignment.horizontal, alignment.vertical or "bottom", bool(alignment.wrap_text))
        print(name, "font", font.name, font.size, *(style for style in ("b", "i", "strike") if getattr(font, style)))
        print(name, "colors", font.color.rgb, cell.fill.fill_type, cell.fill.fgColor.rgb)
        print(name, "borders", *(getattr(cell.border, side).style for side in ("left", "top", "right", "bottom")))
