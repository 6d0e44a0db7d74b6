#pragma once
// The automatic finance actions of a manager who delegated his investments,
// which the match day runs at the start of his turn. The season forecast
// lives in business/finanz_prognose.h.

// The delegation area "Anlagen" within the delegation settings: on, ask
// first, share purchases allowed.
constexpr int AUTOMATIK_ANLAGEN = 32;
enum : int { ANLAGEN_AN = 0, ANLAGEN_NACHFRAGE = 1, ANLAGEN_AKTIENKAUF = 2 };

// The automatic finance actions of manager m at the start of his turn, when
// his area "Anlagen" is on (he becomes the active manager): a negative
// balance covered from the savings book; shares sold to cover a remaining
// debt or to cut a loss of more than a fifth; with share purchases allowed,
// shares of the first company (from the last) the advisor would urge to buy;
// a balance above 1,500,000 DM, less three months of any shortfall of income,
// put into the savings book down to 500,000 DM. With the ask flag each step
// is a question.
void Handle_Finanz_Automatik(int m);
