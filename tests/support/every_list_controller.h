#pragma once

// A controller over a small template that holds one list of its own
// ("WeatherData"): every other list a document's value checks ask for is
// answered by an every-list host.
#include "document/controller/nuv_application.h"
#include "support/every_list_host.h"

class TEveryListController : public TOrvNuvApplication
{
public:
    using TOrvNuvApplication::TOrvNuvApplication;
    TOrvItemList* GetListByName(const QString& Name) const override
    {
        if (Name == u"WeatherData")
            return TOrvNuvApplication::GetListByName(Name);
        return FEveryList.GetListByName(Name);
    }

private:
    TEveryListHost FEveryList;
};
