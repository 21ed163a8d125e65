#pragma once

class TOrvNuvApplication;

// Runs the template document's prevalidation checks and its list of required
// documents on the open project (a project holds no templates of its own).
// The reviewer's approvals, confirmations and comments are kept.
void EvaluateReviewResults(TOrvNuvApplication& App);
