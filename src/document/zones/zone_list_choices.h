#pragma once

class TXMLElementVokelle;

// The choice Id into Element, with the description of the entry of the list
// named like the element, in the interface language; without the list, the
// number only. An identifier the list lacks raises once the number is
// written.
void WriteListChoice(TXMLElementVokelle& Element, int Id);
// The default entry of the list named like the element, written as above;
// nothing without the list.
void WriteListDefault(TXMLElementVokelle& Element);
