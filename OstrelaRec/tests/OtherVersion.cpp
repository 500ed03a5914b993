// Defines a single function that takes nothing and returns 1.
int kvOtherVersionFixture() { return 1; }
