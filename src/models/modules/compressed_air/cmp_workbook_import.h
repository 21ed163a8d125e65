#pragma once

class TOrvPmeCustomProject;
class TOrvPmeExcelTranslator;

// Fills a new compressed-air project from the named ranges of the
// programme's compressed-air workbook that the translator has open: the
// selected measures, the air audit, the equipment tables, the drain lines
// and the connections.
void ImportCmpWorkbook(TOrvPmeExcelTranslator& X, TOrvPmeCustomProject& Project);
