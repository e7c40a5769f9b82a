// The program that owns the test programs' precompiled headers: it is never
// run, and every test program reuses the headers it compiles.
int main()
{
    return 0;
}
