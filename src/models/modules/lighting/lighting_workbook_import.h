#pragma once

class TOrvPmeCustomProject;
class TOrvPmeExcelTranslator;

// Fills a new lighting project from the programme's lighting workbook that
// the translator has open: one zone per column of the range "t4.zones",
// each row one attribute of the zone, its luminaires or its measures.
void ImportLightingWorkbook(TOrvPmeExcelTranslator& X, TOrvPmeCustomProject& Project);
