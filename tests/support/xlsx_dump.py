#!/usr/bin/python3
# Prints the first sheet of a workbook as JSON, read by a real .xlsx reader (openpyxl): the column widths
# and every filled cell with its value, bold and font colour. Tests of the exports read it back.
import datetime
import json
import sys

import openpyxl
from openpyxl.utils import get_column_letter

book = openpyxl.load_workbook(sys.argv[1])
sheet = book.worksheets[0]
# A width is stored with the padding of the standard font (7 pixels a character, 5 of padding); the
# spreadsheet shows it, and the exports set it, in characters.
def shown_width(stored):
    return round((stored * 7 - 5) / 7, 2)


widths = {}
for key, dim in sheet.column_dimensions.items():
    if dim.width is None or not dim.customWidth:
        continue
    for index in range(dim.min, dim.max + 1):
        widths[get_column_letter(index)] = shown_width(dim.width)
cells = {}
for row in sheet.iter_rows():
    for cell in row:
        if cell.value is None:
            continue
        colour = cell.font.color.rgb if cell.font and cell.font.color is not None else None
        value = cell.value
        is_date = isinstance(value, (datetime.date, datetime.datetime))
        if is_date:
            value = value.date().isoformat() if isinstance(value, datetime.datetime) else value.isoformat()
        cells[cell.coordinate] = {
            "value": value,
            "number": isinstance(value, (int, float)),
            "date": is_date,
            "bold": bool(cell.font.b),
            "colour": colour if isinstance(colour, str) else None,
        }
json.dump({"widths": widths, "cells": cells, "maxRow": sheet.max_row}, sys.stdout)
