-- 2^100000, checked by its remainder modulo a prime and its number of
-- decimal digits.
import System.Exit

main :: IO ()
main = do
    let f = 2 ^ (100000 :: Integer) :: Integer
    if f `mod` 1000000007 == 607723520 && length (show f) == 30103
        then exitWith ExitSuccess
        else exitWith (ExitFailure 1)
