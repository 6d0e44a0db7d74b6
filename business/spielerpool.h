#pragma once
// The players as the club business renews them: a player handed to the
// free-player pools as a new young player, the skills of a club's squad drawn
// anew for a league, and the bonus file read at the set-up of managers.
//

// The player of squad place `platz` leaves his club and starts afresh: his
// contract offer and loan go, his values other than skills, form and position
// are drawn anew (Reset_Spieler_Werte), he is 17 to 24, fit, without cards,
// assists, weeks out or contract, and goes to the first free place of his
// country's free-player pool (2972-3051 German, 3052-3071 foreign); with that
// pool full a club takes him at once (Handle_Assistent_Transfer). He leaves
// his club's squad (Remove_Kader_Spieler), or the place outside the clubs he
// stood on. Nothing for an empty or unknown place.
void Make_Neuer_Spieler(int platz);
// Draws the player's second, third and fourth words anew at strength 50 and
// keeps his first (skills and form).
void Reset_Spieler_Werte(int spieler);

// Draws the two skills of every squad player of the club anew around a level
// of its league's strength range: mode 0 a random level of the range, 1 the
// minimum + 3, 2 the middle + 1, 3 the maximum - 3; any other mode is the
// level itself. Each skill is Get_Zufall(level - 6, level + 6) within 0-99.
// A club of no league takes the range of the Oberliga.
void Set_Spielerwerte_Liga(int verein, int modus);

// Reads the bonus file (text 730) of the game directory when there is one:
// each byte 'G' gives every manager 3,000,000 DM, 'S' draws the skills of the
// managers' squads at level 105, 'T' builds up the managers' stadiums as the
// Oberliga's start does. Other bytes do nothing.
void Load_Bonus_Datei();
