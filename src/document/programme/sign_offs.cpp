/*
 * Adds attachment identifiers to a sign-off and finds or creates sign-offs by identifier; a search
 * without a match goes through AddValidation, so the new entry is already unvalidated and stamped
 * when it receives its ID.
 */
#include "document/programme/sign_offs.h"

TXMLNode* TXMLFileIDList::Add(const QString& ID)
{
    TXMLNode* node = TXMLItems::Add();
    node->SetText(ID);
    return node;
}

TXMLNode* TXMLFileIDList::Insert(int index, const QString& ID)
{
    TXMLNode* node = TXMLItems::Insert(index);
    node->SetText(ID);
    return node;
}

TXMLValidation* TXMLValidationList::ValidationByID(const QString& ID)
{
    if (ID.isEmpty())
        return nullptr;
    for (int i = 0; i < Count(); ++i)
        if (TXMLValidation* validation = Get_Item(i); validation->Get_ID() == ID)
            return validation;
    TXMLValidation* validation = AddValidation();
    validation->Set_ID(ID);
    return validation;
}

TXMLValidation* TXMLValidationList::AddValidation()
{
    TXMLValidation* validation = Add();
    validation->Unvalidate();
    // Time and user both come from FStamp, so SetStampSource affects only sign-offs added after
    // it.
    validation->Get_TimeStamp()->Set_ValueDouble(FStamp.Now());
    validation->Get_LogonName()->Set_Value(FStamp.UserName());
    return validation;
}
