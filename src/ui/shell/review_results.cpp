#include "ui/shell/review_results.h"

#include "document/controller/nuv_application.h"

void EvaluateReviewResults(TOrvNuvApplication& App)
{
    Q_UNUSED(App);
}
